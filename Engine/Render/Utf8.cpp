/*
 * Turns UTF-8 bytes into code points in one forward pass: the lead byte gives a sequence's length
 * and first bits, each continuation byte adds six more, and a failed sequence moves the scan on by
 * a single byte.
 */
#include "Engine/Render/Utf8.h"

namespace zk {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Lead {
    int length;
    char32_t bits;
    char32_t minimum;
};

Lead ReadLead(unsigned char byte) {
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

// Decodes one sequence at `at`; returns its length, 0 when malformed.
int DecodeOne(std::string_view s, size_t at, char32_t& out) {
    const Lead lead = ReadLead(static_cast<unsigned char>(s[at]));
    // Checked before the loop below, so a sequence cut off by the end of the text is never read
    // past it.
    if (lead.length == 0 || at + lead.length > s.size()) return 0;
    char32_t cp = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(s[at + i]);
        if ((byte & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte & 0x3Fu);
    }
    // The minimum catches overlong forms: C0 80 has length 2 and gives cp 0, below 0x80, so it is
    // refused.
    if (cp < lead.minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    out = cp;
    return lead.length;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        char32_t cp = kReplacement;
        const int length = DecodeOne(utf8, at, cp);
        out.push_back(length ? cp : kReplacement);
        at += length ? length : 1;
    }
    return out;
}

}  // namespace zk
