#pragma once

#include <string>
#include <string_view>

namespace zk {

// The code points of a UTF-8 text. Malformed, overlong or surrogate sequences decode as
// U+FFFD, one per bad byte, so text from files can never run a reader past its end.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace zk
