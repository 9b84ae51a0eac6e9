/*
 * Checks how the device language is found from locale names, from the environment and from the
 * language's own name. LanguageOfEnvironment is tried with the locale variables replaced inside
 * nested scopes, so that one case's values don't reach the next. The table of locale names covers
 * the forms a name may take: with or without region, script, encoding or modifier, and in either
 * case.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Engine/Services/LocaleLanguage.h"
#include "Tests/Engine/ScopedLocale.h"

namespace {

using zk::DeviceLanguage;

// Chinese is the one language here that splits: a bare "zh" stays Chinese, while a region or
// script picks the variant, so CN, SG and Hans give simplified and TW, HK and Hant traditional.
TEST(LocaleLanguageTest, LocaleNamesGiveTheirLanguage) {
    const struct {
        const char* locale;
        DeviceLanguage expected;
    } cases[] = {
        {"fr_FR.UTF-8", DeviceLanguage::French},
        {"de", DeviceLanguage::German},
        {"pt_BR.utf8@euro", DeviceLanguage::Portuguese},
        {"EN_us", DeviceLanguage::English},
        {"sv_SE.UTF-8", DeviceLanguage::Swedish},
        {"nb_NO.UTF-8", DeviceLanguage::Norwegian},
        {"zh", DeviceLanguage::Chinese},
        {"zh.UTF-8", DeviceLanguage::Chinese},
        {"zh_CN.UTF-8", DeviceLanguage::ChineseSimplified},
        {"zh_SG", DeviceLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", DeviceLanguage::ChineseTraditional},
        {"zh_HK", DeviceLanguage::ChineseTraditional},
        {"zh-Hant-TW", DeviceLanguage::ChineseTraditional},
        {"zh_Hans", DeviceLanguage::ChineseSimplified},
        {"C", DeviceLanguage::Unknown},
        {"POSIX", DeviceLanguage::Unknown},
        {"C.UTF-8", DeviceLanguage::Unknown},
        {"tlh_XX", DeviceLanguage::Unknown},
        {"", DeviceLanguage::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zk::LanguageOfLocale(c.locale), c.expected)
            << "locale \"" << c.locale << "\": expected " << zk::DeviceLanguageName(c.expected)
            << ", got " << zk::DeviceLanguageName(zk::LanguageOfLocale(c.locale));
    }
}

TEST(LocaleLanguageTest, FirstNonEmptyVariableWins) {
    {
        // The arguments stand in order of precedence: with all three set, the first one decides.
        ScopedLocale locale("de_DE.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8");
        EXPECT_EQ(zk::LanguageOfEnvironment(), DeviceLanguage::German);
    }
    {
        ScopedLocale locale("", "ja_JP.UTF-8", "fr_FR.UTF-8");
        EXPECT_EQ(zk::LanguageOfEnvironment(), DeviceLanguage::Japanese)
            << "an empty variable counts as unset";
    }
    {
        ScopedLocale locale(std::nullopt, std::nullopt, "ko_KR.UTF-8");
        EXPECT_EQ(zk::LanguageOfEnvironment(), DeviceLanguage::Korean);
    }
    {
        ScopedLocale locale(std::nullopt, std::nullopt, std::nullopt);
        EXPECT_EQ(zk::LanguageOfEnvironment(), DeviceLanguage::Unknown);
    }
}

TEST(LocaleLanguageTest, NamesRoundTripIgnoringCaseAndNumbersAreNoNames) {
    // Codes 0 to 43 must each have a name. A new language with a higher code is not covered until
    // this bound grows.
    for (int code = 0; code <= 43; ++code) {
        const auto language = static_cast<DeviceLanguage>(code);
        const std::string name(zk::DeviceLanguageName(language));
        ASSERT_FALSE(name.empty()) << "code " << code << " has no name";
        std::string lower = name;
        for (char& c : lower) {
            // The cast matters because tolower is undefined for a negative char other than EOF.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(zk::DeviceLanguageFromName(lower), language) << lower;
    }
    // 10 is a code the loop above accepts, yet its digits must not be read as a name.
    EXPECT_EQ(zk::DeviceLanguageFromName("10"), std::nullopt);
    EXPECT_EQ(zk::DeviceLanguageFromName("English "), std::nullopt);
    EXPECT_EQ(zk::DeviceLanguageFromName(""), std::nullopt);
}

}  // namespace
