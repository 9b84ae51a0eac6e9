/*
 * Turns a locale name into a DeviceLanguage by looking up its leading language code in a fixed
 * table. Chinese alone needs a second step, where the territory or script after the code picks the
 * traditional or simplified form. Letter case is ignored throughout, and a code without a table
 * entry gives Unknown.
 */
#include "Engine/Services/LocaleLanguage.h"

#include <algorithm>
#include <array>
#include <string>

#include "Engine/Services/Device.h"

namespace zk {

namespace {

struct LanguageCode {
    std::string_view code;
    DeviceLanguage language;
};

// ISO 639 codes as locale names spell them, including the withdrawn ones some systems still use.
constexpr std::array<LanguageCode, 48> kCodes{{
    {"af", DeviceLanguage::Afrikaans},     {"ar", DeviceLanguage::Arabic},
    {"eu", DeviceLanguage::Basque},        {"be", DeviceLanguage::Belarusian},
    {"bg", DeviceLanguage::Bulgarian},     {"ca", DeviceLanguage::Catalan},
    {"zh", DeviceLanguage::Chinese},       {"cs", DeviceLanguage::Czech},
    {"da", DeviceLanguage::Danish},        {"nl", DeviceLanguage::Dutch},
    {"en", DeviceLanguage::English},       {"et", DeviceLanguage::Estonian},
    {"fo", DeviceLanguage::Faroese},       {"fi", DeviceLanguage::Finnish},
    {"fr", DeviceLanguage::French},        {"de", DeviceLanguage::German},
    {"el", DeviceLanguage::Greek},         {"he", DeviceLanguage::Hebrew},
    {"iw", DeviceLanguage::Hebrew},        {"hu", DeviceLanguage::Hungarian},
    {"is", DeviceLanguage::Icelandic},     {"id", DeviceLanguage::Indonesian},
    {"in", DeviceLanguage::Indonesian},    {"it", DeviceLanguage::Italian},
    {"ja", DeviceLanguage::Japanese},      {"ko", DeviceLanguage::Korean},
    {"lv", DeviceLanguage::Latvian},       {"lt", DeviceLanguage::Lithuanian},
    {"no", DeviceLanguage::Norwegian},     {"nb", DeviceLanguage::Norwegian},
    {"nn", DeviceLanguage::Norwegian},     {"pl", DeviceLanguage::Polish},
    {"pt", DeviceLanguage::Portuguese},    {"ro", DeviceLanguage::Romanian},
    {"ru", DeviceLanguage::Russian},       {"sh", DeviceLanguage::SerboCroatian},
    {"sr", DeviceLanguage::SerboCroatian}, {"hr", DeviceLanguage::SerboCroatian},
    {"bs", DeviceLanguage::SerboCroatian}, {"sk", DeviceLanguage::Slovak},
    {"sl", DeviceLanguage::Slovenian},     {"es", DeviceLanguage::Spanish},
    {"sv", DeviceLanguage::Swedish},       {"th", DeviceLanguage::Thai},
    {"tr", DeviceLanguage::Turkish},       {"uk", DeviceLanguage::Ukrainian},
    {"vi", DeviceLanguage::Vietnamese},    {"hi", DeviceLanguage::Hindi},
}};

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// The part between the language and the codeset or modifier: a territory ("TW") or, in the
// BCP 47 spelling some systems pass through, a script ("Hant").
DeviceLanguage ChineseOf(std::string_view qualifier) {
    const std::string q = AsciiLower(qualifier);
    // Scripts are matched by prefix because a territory may follow: "zh-Hant-TW" arrives here as
    // "Hant-TW". Territories must match in full.
    if (q == "tw" || q == "hk" || q == "mo" || q.starts_with("hant")) {
        return DeviceLanguage::ChineseTraditional;
    }
    if (q == "cn" || q == "sg" || q.starts_with("hans")) {
        return DeviceLanguage::ChineseSimplified;
    }
    // Any other qualifier, including an empty one from "zh_", leaves the script undecided.
    return DeviceLanguage::Chinese;
}

}  // namespace

DeviceLanguage LanguageOfLocale(std::string_view locale) {
    // The code ends at the first separator: "pt_BR.UTF-8" gives "pt". Without a separator the
    // position is npos and the substring below is the whole name.
    const std::size_t languageEnd = locale.find_first_of("_-.@");
    const std::string code = AsciiLower(locale.substr(0, languageEnd));
    // The whole code must match, so the three-letter "fil" is not taken for "fi", Finnish, and
    // gives Unknown.
    const auto found = std::find_if(kCodes.begin(), kCodes.end(),
                                    [&](const LanguageCode& known) { return known.code == code; });
    if (found == kCodes.end()) {
        return DeviceLanguage::Unknown;
    }
    // Only an underscore or hyphen introduces a territory or script; in "zh.UTF-8" the rest names
    // an encoding, so plain Chinese is returned. The npos test has to come before the indexing,
    // since a bare "zh" has no character at that position.
    if (found->language != DeviceLanguage::Chinese || languageEnd == std::string_view::npos ||
        (locale[languageEnd] != '_' && locale[languageEnd] != '-')) {
        return found->language;
    }
    // Drops the codeset and modifier: "zh_TW.Big5" leaves "TW.Big5" here and passes "TW" on, which
    // gives Traditional Chinese.
    const std::string_view rest = locale.substr(languageEnd + 1);
    return ChineseOf(rest.substr(0, rest.find_first_of(".@")));
}

DeviceLanguage LanguageOfEnvironment() { return LanguageOfLocale(Device::LocaleLanguage()); }

}  // namespace zk
