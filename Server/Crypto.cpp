/*
 * Wraps OpenSSL's random generator, SHA-256 and constant-time comparison for callers that work
 * with strings. Tokens come out as URL-ready text, while digests are raw bytes that may contain
 * zeros.
 */
#include "Server/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace zk::server {

namespace {

std::string Base64Url(const std::vector<unsigned char>& bytes) {
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte. For 32 bytes the buffer is
    // 45 long, 44 are kept, and dropping one "=" leaves 43.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return text;
}

}  // namespace

std::string Crypto::RandomToken(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
        throw std::runtime_error("the random generator failed");
    return Base64Url(random);
}

std::string Crypto::Sha256(std::string_view text) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

bool Crypto::ConstantTimeEquals(std::string_view a, std::string_view b) {
    // The sizes are compared first, so CRYPTO_memcmp never reads past the shorter text.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace zk::server
