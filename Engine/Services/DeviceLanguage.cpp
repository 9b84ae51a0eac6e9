/*
 * Converts between language values and their names by linear search in a single table, so both
 * directions agree as long as each value and each name appears in it once. A value missing from
 * the table gives an empty name, and a name missing from it gives no language.
 */
#include "Engine/Services/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zk {

namespace {

using NamedLanguage = std::pair<DeviceLanguage, std::string_view>;

// The size must match the number of rows. Too many rows fail to compile, but too few leave
// zero-filled entries at the end whose names are empty, and DeviceLanguageFromName("") would then
// match one instead of finding nothing. A new language needs a row here and a larger count.
constexpr std::array<NamedLanguage, 44> kNames{{
    {DeviceLanguage::Afrikaans, "Afrikaans"},
    {DeviceLanguage::Arabic, "Arabic"},
    {DeviceLanguage::Basque, "Basque"},
    {DeviceLanguage::Belarusian, "Belarusian"},
    {DeviceLanguage::Bulgarian, "Bulgarian"},
    {DeviceLanguage::Catalan, "Catalan"},
    {DeviceLanguage::Chinese, "Chinese"},
    {DeviceLanguage::Czech, "Czech"},
    {DeviceLanguage::Danish, "Danish"},
    {DeviceLanguage::Dutch, "Dutch"},
    {DeviceLanguage::English, "English"},
    {DeviceLanguage::Estonian, "Estonian"},
    {DeviceLanguage::Faroese, "Faroese"},
    {DeviceLanguage::Finnish, "Finnish"},
    {DeviceLanguage::French, "French"},
    {DeviceLanguage::German, "German"},
    {DeviceLanguage::Greek, "Greek"},
    {DeviceLanguage::Hebrew, "Hebrew"},
    {DeviceLanguage::Hungarian, "Hungarian"},
    {DeviceLanguage::Icelandic, "Icelandic"},
    {DeviceLanguage::Indonesian, "Indonesian"},
    {DeviceLanguage::Italian, "Italian"},
    {DeviceLanguage::Japanese, "Japanese"},
    {DeviceLanguage::Korean, "Korean"},
    {DeviceLanguage::Latvian, "Latvian"},
    {DeviceLanguage::Lithuanian, "Lithuanian"},
    {DeviceLanguage::Norwegian, "Norwegian"},
    {DeviceLanguage::Polish, "Polish"},
    {DeviceLanguage::Portuguese, "Portuguese"},
    {DeviceLanguage::Romanian, "Romanian"},
    {DeviceLanguage::Russian, "Russian"},
    {DeviceLanguage::SerboCroatian, "SerboCroatian"},
    {DeviceLanguage::Slovak, "Slovak"},
    {DeviceLanguage::Slovenian, "Slovenian"},
    {DeviceLanguage::Spanish, "Spanish"},
    {DeviceLanguage::Swedish, "Swedish"},
    {DeviceLanguage::Thai, "Thai"},
    {DeviceLanguage::Turkish, "Turkish"},
    {DeviceLanguage::Ukrainian, "Ukrainian"},
    {DeviceLanguage::Vietnamese, "Vietnamese"},
    {DeviceLanguage::ChineseSimplified, "ChineseSimplified"},
    {DeviceLanguage::ChineseTraditional, "ChineseTraditional"},
    {DeviceLanguage::Hindi, "Hindi"},
    {DeviceLanguage::Unknown, "Unknown"},
}};

// Handles A to Z alone and ignores the C locale, so matching gives the same result on every
// device; under a Turkish locale, for instance, "I" still becomes "i".
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Passing both ends makes a difference in length a mismatch, so "Chinese" does not match the
    // longer "ChineseSimplified".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view DeviceLanguageName(DeviceLanguage language) {
    const auto found = std::find_if(kNames.begin(), kNames.end(), [&](const NamedLanguage& named) {
        return named.first == language;
    });
    return found == kNames.end() ? std::string_view{} : found->second;
}

// The name "Unknown" is a row like the others and yields DeviceLanguage::Unknown; nullopt means
// the text matched no row.
std::optional<DeviceLanguage> DeviceLanguageFromName(std::string_view name) {
    const auto found = std::find_if(kNames.begin(), kNames.end(), [&](const NamedLanguage& named) {
        return EqualIgnoringAsciiCase(named.second, name);
    });
    if (found == kNames.end()) {
        return std::nullopt;
    }
    return found->first;
}

}  // namespace zk
