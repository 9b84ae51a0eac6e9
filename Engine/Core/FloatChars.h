#pragma once

#include <charconv>

namespace zk {

// std::from_chars and std::to_chars (shortest form) for floating-point numbers, which not every
// standard library the game is built with provides (libc++ 13 has only the integer forms). Where
// the standard library has them they are used; elsewhere the C library's forms below stand in.
// Both read and write the same texts: general format, an optional '-', no '+', no blanks, no
// hexadecimal, "inf", "infinity" and "nan" in any case; a value beyond the type's range, or one
// too small that would read as zero, is result_out_of_range and leaves `value` as it was.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
// The fewest characters that read back to the same bits ("12.5", "1e+10", "-0", "nan", "-inf").
std::to_chars_result ToChars(char* first, char* last, float value);

// The stand-ins over strtof/strtod/snprintf. The program never calls setlocale, so the C library
// reads and writes numbers in the "C" locale. Compiled everywhere, so that tests compare them with
// the standard library's forms.
namespace cfloat {
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::to_chars_result ToChars(char* first, char* last, float value);
}  // namespace cfloat

}  // namespace zk
