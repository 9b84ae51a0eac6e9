#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zk::server {

// The few cryptographic pieces the service needs, all from OpenSSL.
class Crypto {
public:
    // `bytes` random bytes from the operating system's generator, as unpadded base64url.
    static std::string RandomToken(std::size_t bytes);
    // The SHA-256 digest of the text, as 32 raw bytes: what is stored of secrets and tokens.
    static std::string Sha256(std::string_view text);
    // Equal texts, compared in time that depends only on their lengths.
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);
};

}  // namespace zk::server
