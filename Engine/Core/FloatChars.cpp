#include "Engine/Core/FloatChars.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <version>

namespace zk {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only the text is lowered, so the word must be given in lower case.
bool StartsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[i]) != word[i]) return false;
    }
    return true;
}

std::size_t Digits(std::string_view text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - from;
}

// The length of the longest prefix std::from_chars would read in general format; 0 for none.
std::size_t NumberLength(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::string_view rest = text.substr(i);
    if (StartsWithWord(rest, "infinity")) return i + 8;
    if (StartsWithWord(rest, "inf")) return i + 3;
    if (StartsWithWord(rest, "nan")) {
        i += 3;
        // "nan(ab_1)" is read whole, 9 characters; "nan(ab" has no closing bracket and counts as
        // 3.
        std::size_t close = i + 1;
        if (i < text.size() && text[i] == '(') {
            while (close < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[close])) || text[close] == '_')) {
                ++close;
            }
            if (close < text.size() && text[close] == ')') return close + 1;
        }
        return i;
    }
    const std::size_t whole = Digits(text, i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        fraction = Digits(text, i + 1);
        // A dot needs a digit on at least one side: "5." and ".5" both have length 2, while "."
        // alone gives 0.
        if (whole + fraction > 0) i += 1 + fraction;
    }
    if (whole + fraction == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t sign = i + 1;
        if (sign < text.size() && (text[sign] == '+' || text[sign] == '-')) ++sign;
        const std::size_t exponent = Digits(text, sign);
        // An exponent without digits is left unread: "1e+" has length 1, "1e+5" has length 4.
        if (exponent > 0) i = sign + exponent;
    }
    return i;
}

template <typename Number>
Number ReadNumber(const char* text, char** end);

template <>
float ReadNumber<float>(const char* text, char** end) {
    return std::strtof(text, end);
}

template <>
double ReadNumber<double>(const char* text, char** end) {
    return std::strtod(text, end);
}

template <typename Number>
std::from_chars_result ReadWithCLibrary(const char* first, const char* last, Number& value) {
    const std::size_t length = NumberLength(std::string_view(first, last - first));
    if (length == 0) return {first, std::errc::invalid_argument};
    // The copy supplies the terminating null that strtof and strtod need and the caller's range
    // may lack. It also stops them from reading on: of "0x10" they see just "0".
    const std::string number(first, length);
    // A NaN's payload, as in "nan(1)", is not kept: the standard form gives the plain quiet NaN.
    if (StartsWithWord(std::string_view(number).substr(number[0] == '-' ? 1 : 0), "nan")) {
        value = std::copysign(std::numeric_limits<Number>::quiet_NaN(), number[0] == '-' ? -1 : 1);
        return {first + length, std::errc()};
    }
    // The C library sets errno on an error but does not clear it on success, so an old ERANGE
    // would be taken for this call's.
    errno = 0;
    char* end = nullptr;
    const Number read = ReadNumber<Number>(number.c_str(), &end);
    // strtod reports ERANGE for subnormal results too; only a value that overflowed, or one
    // that read as zero, is out of range.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) {
        return {first + length, std::errc::result_out_of_range};
    }
    value = read;
    return {first + length, std::errc()};
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The value's shortest decimal digits (no leading or trailing zeros but for 0 itself) and the
// exponent of the first one, by asking printf for ever more significant digits until the text
// reads back to the same float.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The magnitude must be finite and above zero; ShortestText deals with the other values first. For
// 12.5 the tries are "1e+01", "1.2e+01" and "1.25e+01"; the last reads back, giving digits "125"
// and exponent 1.
Decimal ShortestDecimal(float magnitude) {
    std::array<char, 32> text{};
    for (int precision = 0;; ++precision) {
        std::snprintf(text.data(), text.size(), "%.*e", precision, static_cast<double>(magnitude));
        // Nine significant digits identify any float, so precision 8 is enough and ends the loop.
        if (precision >= 8 || SameBits(std::strtof(text.data(), nullptr), magnitude)) break;
    }
    const std::string_view written(text.data());
    const std::size_t e = written.find('e');
    Decimal decimal;
    for (const char c : written.substr(0, e)) {
        if (IsDigit(c)) decimal.digits += c;
    }
    decimal.exponent = std::atoi(text.data() + e + 1);
    return decimal;
}

// Digits "125" with exponent 10 give "1.25e+10". The exponent has at least two figures, as in
// "1e+05", to match the standard form.
std::string Scientific(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    const int exponent = std::abs(decimal.exponent);
    text += decimal.exponent < 0 ? "e-" : "e+";
    if (exponent < 10) text += '0';
    return text + std::to_string(exponent);
}

// Whole numbers with more places than shortest digits are written exactly ("123456792", not
// "123456790"): the places are as many, and the standard form does the same.
std::string Fixed(float magnitude, const Decimal& decimal) {
    const int count = static_cast<int>(decimal.digits.size());
    if (decimal.exponent < 0) {
        // Digits "5" with exponent -3 need two zeros after the point: "0.005".
        return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') +
               decimal.digits;
    }
    if (count <= decimal.exponent + 1) {
        // The largest float has 39 digits before the point, so 48 characters hold it and the
        // terminating null.
        std::array<char, 48> text{};
        std::snprintf(text.data(), text.size(), "%.0f", static_cast<double>(magnitude));
        return text.data();
    }
    // Digits "125" with exponent 1 are split after two places: "12.5".
    const auto point = static_cast<std::size_t>(decimal.exponent + 1);
    return decimal.digits.substr(0, point) + "." + decimal.digits.substr(point);
}

std::string ShortestText(float value) {
    // signbit also sees the sign of zero and NaN, which a comparison with 0 would miss.
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const float magnitude = std::fabs(value);
    const Decimal decimal = ShortestDecimal(magnitude);
    const std::string fixed = Fixed(magnitude, decimal);
    const std::string scientific = Scientific(decimal);
    // A tie goes to the fixed form: 10000 stays "10000", as long as "1e+04", but 100000 becomes
    // "1e+05".
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace

namespace cfloat {

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return ReadWithCLibrary(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return ReadWithCLibrary(first, last, value);
}

std::to_chars_result ToChars(char* first, char* last, float value) {
    const std::string text = ShortestText(value);
    // A buffer that is too short is left untouched. On success no terminating null is added, so
    // the caller must use the returned end.
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(text.begin(), text.end(), first), std::errc()};
}

}  // namespace cfloat

namespace {

template <typename Number>
std::from_chars_result Read(const char* first, const char* last, Number& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return cfloat::FromChars(first, last, value);
#endif
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

std::to_chars_result ToChars(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    return cfloat::ToChars(first, last, value);
#endif
}

}  // namespace zk
