/*
 * Checks how the game's language is chosen, kept and used. The choice comes from the setter, else
 * from the name in the store, else from the device's locale, and it lasts for the run. Lookups,
 * replacement fonts and the paused overlay's words all follow it. The translation tables are
 * merged at the first lookup that needs them, once per run, so tests that want another dictionary
 * or a fresh choice must make a new engine first. Log lines serve as evidence of whether a merge
 * or a fallback took place.
 */
#include <gtest/gtest.h>

#include <string>

#include "App/PausedOverlayWords.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Prefs.h"
#include "Engine/Store/Store.h"
#include "Tests/Engine/ScopedLocale.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/GeneratedLanguageDictionary.h"

namespace {

using zk::DeviceLanguage;
using zk::LogLevel;

// The store entry that holds the language as a name, such as "French", not as a number.
constexpr const char* kKey = "Localizer_defLang";
// The line the merge logs when a generated entry takes the place of a built-in one.
constexpr const char* kReplacingLanguage =
    "GameLanguage -> localizedTexts -> Replacing Default Value -> 'LANGUAGE'";

// Every test is a fresh program start (a run of its own) on a fresh installation, with the
// shipped dictionary unless it says otherwise.
class GameLanguageTest : public ::testing::Test {
protected:
    // Goes through the setter, so it also writes the name to the current run's store.
    void Select(DeviceLanguage language) { GameLanguage::SelectedLanguage(language); }

    // Declared before the engine, which holds its address: members are destroyed in reverse order,
    // so the store outlives the run.
    zk::Store store_;
    zk::Engine engine_{{.store = &store_}};
};

// The locale's language decides, with the region counting for Chinese: "zh" gives Simplified and
// "zh_TW" Traditional, while "nl_BE" is plain Dutch. Swedish is a member of the enumeration, yet a
// Swedish device gets English.
TEST_F(GameLanguageTest, FirstRunChoosesFromTheDeviceAndStoresTheName) {
    const struct {
        const char* locale;
        DeviceLanguage expected;
        const char* stored;
    } cases[] = {
        {"sv_SE.UTF-8", DeviceLanguage::English, "English"},
        {"zh", DeviceLanguage::ChineseSimplified, "ChineseSimplified"},
        {"zh_TW.UTF-8", DeviceLanguage::ChineseTraditional, "ChineseTraditional"},
        {"fr_FR.UTF-8", DeviceLanguage::French, "French"},
        {"nl_BE.UTF-8", DeviceLanguage::Dutch, "Dutch"},
        {"C", DeviceLanguage::English, "English"},
    };
    for (const auto& c : cases) {
        zk::Store fresh;
        zk::Engine run({.store = &fresh});
        // Set after the run is made but before the first read, because it is that read which looks
        // at the device.
        ScopedLocale locale(c.locale);

        EXPECT_EQ(GameLanguage::SelectedLanguage(), c.expected) << c.locale;
        EXPECT_EQ(fresh.GetString(kKey), c.stored) << c.locale;
    }
}

TEST_F(GameLanguageTest, StoredNameIsReadIgnoringCaseOncePerRunAndUsedAsItStands) {
    // A Japanese device would give Japanese, so any other result below must have come from the
    // store.
    ScopedLocale locale("ja_JP.UTF-8");
    store_.SetString(kKey, "chinesetraditional");
    EXPECT_EQ(GameLanguage::SelectedLanguage(), DeviceLanguage::ChineseTraditional);
    EXPECT_EQ(store_.GetString(kKey), "chinesetraditional") << "reading never rewrites the value";

    store_.SetString(kKey, "Korean");
    EXPECT_EQ(GameLanguage::SelectedLanguage(), DeviceLanguage::ChineseTraditional)
        << "the stored text is read only while the selection is Unknown";

    // A new run starts with the selection Unknown, so its first read goes to the store again and
    // finds the name written on the next line.
    zk::Engine next({.store = &store_});
    store_.SetString(kKey, "SWEDISH");
    EXPECT_EQ(GameLanguage::SelectedLanguage(), DeviceLanguage::Swedish)
        << "the device mapping is not applied to a stored name";
    // Swedish has no text for this key, so the key itself comes back.
    EXPECT_EQ(GameLanguage::LocalizedText("START"), "START");
}

// Digits are not taken as a member's number: "10" counts as no language. The device's German is
// then chosen and written over the bad text, so the next run finds a valid name.
TEST_F(GameLanguageTest, StoredTextNamingNoLanguageIsReplacedByTheDeviceChoice) {
    ScopedLocale locale("de_DE.UTF-8");
    store_.SetString(kKey, "10");
    zk::LogCapture log;
    EXPECT_EQ(GameLanguage::SelectedLanguage(), DeviceLanguage::German);
    EXPECT_EQ(store_.GetString(kKey), "German");
    EXPECT_EQ(log.count(LogLevel::Error,
                        "GameLanguage -> stored language '10' is not a language; choosing from "
                        "the device"),
              1);
}

// The name is in the store right after the call, with no saving step between. The setter takes
// Swedish as it is, although the choice from a Swedish device would be English.
TEST_F(GameLanguageTest, SetterStoresTheMemberNameAtOnce) {
    Select(DeviceLanguage::ChineseTraditional);
    EXPECT_EQ(store_.GetString(kKey), "ChineseTraditional");
    EXPECT_EQ(GameLanguage::SelectedLanguage(), DeviceLanguage::ChineseTraditional);
    Select(DeviceLanguage::Swedish);
    EXPECT_EQ(store_.GetString(kKey), "Swedish") << "any member is accepted";
}

TEST_F(GameLanguageTest, EnglishReturnsTheKeyWithoutBuildingTheTables) {
    Select(DeviceLanguage::English);
    zk::LogCapture log;
    EXPECT_EQ(GameLanguage::LocalizedText("LANGUAGE"), "LANGUAGE");
    EXPECT_EQ(GameLanguage::LocalizedText("ENGLISH"), "ENGLISH");
    EXPECT_TRUE(log.lines().empty()) << "the merge would have logged its replacement";
    // "START" comes from the generated dictionary, so its absence here shows that no merge has
    // happened yet.
    EXPECT_EQ(GameLanguage::GetDefaultLocalizedTexts().Find("START"), nullptr);
}

// A key or language without an entry gives the key back. Punctuation is part of a key, so "GO" and
// "GO!" have texts of their own, and "{0}" is left in the result for the caller to fill.
TEST_F(GameLanguageTest, LookupsInTheShippedDictionary) {
    const struct {
        DeviceLanguage language;
        const char* key;
        const char* expected;
    } cases[] = {
        {DeviceLanguage::French, "Not in the table", "Not in the table"},
        {DeviceLanguage::French, "Lives", "Vies"},
        {DeviceLanguage::Russian, "AD not available, try later",
         "Реклама недоступна, попробуйте позже"},
        {DeviceLanguage::Japanese, "Checkpoint > {0}", "チェックポイント > {0}"},
        {DeviceLanguage::French, "level", "Niveau"},
        {DeviceLanguage::French, "GO", "ALLER !"},
        {DeviceLanguage::French, "GO!", "GO !"},
        {DeviceLanguage::French, "LANGUAGE", "LANGUE"},
        {DeviceLanguage::Italian, "LANGUAGE", "LINGUA"},
        {DeviceLanguage::Portuguese, "LANGUAGE", "IDIOMA"},
        {DeviceLanguage::Korean, "FROM LEVEL {0}", "레벨 {0}부터"},
        {DeviceLanguage::French, "FROM LEVEL {0}", "À PARTIR DU NIVEAU {0}"},
        {DeviceLanguage::Portuguese, "FROM LEVEL {0}", "A PARTIR DO NÍVEL {0}"},
        {DeviceLanguage::Russian, "FROM LEVEL {0}", "С УРОВНЯ {0}"},
        {DeviceLanguage::German, "FROM LEVEL {0}", "AB LEVEL {0}"},
        {DeviceLanguage::Japanese, "FROM LEVEL {0}", "レベル{0}から"},
        {DeviceLanguage::ChineseSimplified, "FROM LEVEL {0}", "从第{0}关开始"},
        {DeviceLanguage::ChineseTraditional, "FROM LEVEL {0}", "從第{0}關開始"},
        {DeviceLanguage::Spanish, "GO!", "¡YA!"},
        {DeviceLanguage::Spanish, "GO", "¡VE!"},
        {DeviceLanguage::Italian, "Planet {0}", "Pianeta {0}"},
        {DeviceLanguage::Dutch, "Planet {0}", "Planeet {0}"},
        {DeviceLanguage::German, "READY", "BEREIT?"},
        {DeviceLanguage::German, "ENGLISH", "DEUTSCH"},
        {DeviceLanguage::ChineseTraditional, "Loading", "載入中"},
        {DeviceLanguage::French, "ENGLISH", "FRANÇAIS"},
        {DeviceLanguage::Korean, "Planet {0}", "행성 {0}"},
        {DeviceLanguage::German, "SCORE: {0}", "{0}"},
        {DeviceLanguage::Dutch, "SCORE: {0}", "SCORE: {0}"},
        {DeviceLanguage::Italian, "Loading", "IN\nCARICAMENTO"},
        {DeviceLanguage::Japanese, "START", "開始"},
        {DeviceLanguage::ChineseSimplified, "GO!", "开始！"},
        {DeviceLanguage::Swedish, "START", "START"},
    };
    // All cases share one run: only the selection changes, and the tables merged at the first
    // lookup serve the languages after it.
    for (const auto& c : cases) {
        Select(c.language);
        EXPECT_EQ(GameLanguage::LocalizedText(c.key), c.expected)
            << zk::DeviceLanguageName(c.language) << " \"" << c.key << "\"";
    }
}

TEST_F(GameLanguageTest, FirstLookupMergesTheDictionaryIntoTheDefaultTableOnce) {
    zk::LogCapture log;
    Select(DeviceLanguage::Spanish);
    EXPECT_EQ(GameLanguage::LocalizedText("START"), "EMPEZAR");
    EXPECT_EQ(GameLanguage::LocalizedText("READY"), "LISTOS");
    // The second lookup adds no line, which shows that the merge ran only once.
    ASSERT_EQ(log.lines().size(), 1u) << "one replaced entry, one line";
    EXPECT_EQ(log.count(LogLevel::Info, kReplacingLanguage), 1);

    const TextTable& defaults = GameLanguage::GetDefaultLocalizedTexts();
    // Counted from the dictionary itself, so new translations do not break the test. With 100
    // generated entries the merged table would hold 2 + 100 - 1 = 101.
    const std::size_t generated =
        GeneratedLanguageDictionary::GeneratedLcalizedTexts.Entries().size();
    ASSERT_EQ(defaults.Entries().size(), 2 + generated - 1)
        << "2 built-in entries and every generated one but the replaced \"LANGUAGE\"";
    // A replaced entry keeps its place, so "LANGUAGE" stays second and the first added entry comes
    // third.
    EXPECT_EQ(defaults.Entries()[0].key, "ENGLISH");
    EXPECT_EQ(defaults.Entries()[1].key, "LANGUAGE");
    EXPECT_EQ(defaults.Entries()[2].key, "START");
    EXPECT_EQ(defaults.Find("LANGUAGE")->at(DeviceLanguage::French), "LANGUE");
}

// The engine's paused overlay and the browser's turn-upright card cannot read the tables: every
// choice of a language, by the setter or read from the store, tells them their words and font,
// and a new run forgets them.
TEST_F(GameLanguageTest, ThePausedOverlayFollowsTheChosenLanguage) {
    const struct {
        DeviceLanguage language;
        const char* title;
        const char* hint;
        const char* turn;
        const char* font;
    } cases[] = {
        {DeviceLanguage::Japanese, "一時停止中", "クリックまたはタップで再開",
         "端末を縦向きにしてください", "NotoSansCJKjp-RegularSDF"},
        {DeviceLanguage::Russian, "НА ПАУЗЕ", "Нажмите, чтобы продолжить",
         "Поверните устройство вертикально", "NotoSans-RegularRussianSDF"},
        {DeviceLanguage::German, "PAUSIERT", "Klicke oder tippe, um fortzufahren",
         "Drehe dein Gerät ins Hochformat", "NotoSans-RegularSDF"},
        {DeviceLanguage::English, "PAUSED", "Click or tap to resume", "Turn your device upright",
         "NotoSans-RegularSDF"},
        {DeviceLanguage::Swedish, "PAUSED", "Click or tap to resume", "Turn your device upright",
         "NotoSans-RegularSDF"},
    };
    // Takes the case by auto because the table's struct has no name. Swedish has no words of its
    // own here and so expects the English ones.
    auto expectOverlay = [](const auto& c, const char* how) {
        const zk::PausedOverlayTexts shown = PausedOverlayWords();
        const std::string language(zk::DeviceLanguageName(c.language));
        EXPECT_EQ(shown.title, c.title) << language << how;
        EXPECT_EQ(shown.hint, c.hint) << language << how;
        EXPECT_EQ(shown.turnUpright, c.turn) << language << how;
        EXPECT_EQ(shown.font, c.font) << language << how;
    };
    for (const auto& c : cases) {
        Select(c.language);
        expectOverlay(c, " selected");
    }
    // Each case gets a new run, as a run that has already chosen would not look at the store
    // again.
    for (const auto& c : cases) {
        zk::Engine next({.store = &store_});
        store_.SetString(kKey, std::string(zk::DeviceLanguageName(c.language)));
        // The result is not needed, but the call is: reading the language is what hands the
        // overlay its words.
        GameLanguage::SelectedLanguage();
        expectOverlay(c, " read from the store");
    }

    // Nothing reads the language in this run, so the overlay still has the words it starts with,
    // whatever the store holds.
    zk::Engine next({.store = &store_});
    EXPECT_EQ(PausedOverlayWords().title, "PAUSED") << "after a new run";
    EXPECT_EQ(PausedOverlayWords().font, "NotoSans-RegularSDF") << "after a new run";
}

TEST_F(GameLanguageTest, WithoutAGeneratedDictionaryOnlyTheDefaultsTranslate) {
    const TextTable empty;
    // The cast gives both list elements one type; a bare nullptr beside a pointer would leave the
    // list's type undeducible.
    for (const TextTable* dictionary : {static_cast<const TextTable*>(nullptr), &empty}) {
        // The merge happens once per run, so each dictionary needs its own run and must be set
        // before the first lookup.
        zk::Engine run({.store = &store_});
        GameLanguage::UseDictionary(dictionary);
        Select(DeviceLanguage::French);
        zk::LogCapture log;
        EXPECT_EQ(GameLanguage::LocalizedText("LANGUAGE"), "LANGUE");
        // Keys are matched without regard to case: this finds the built-in "ENGLISH".
        EXPECT_EQ(GameLanguage::LocalizedText("english"), "FRANÇAIS");
        EXPECT_EQ(GameLanguage::LocalizedText("START"), "START");
        EXPECT_TRUE(log.lines().empty()) << (dictionary ? "empty" : "absent") << " dictionary";
    }
}

// An empty text counts as a translation and is returned as it is. Only a language without an entry
// falls back to the key, so a blank can be used to hide a label.
TEST_F(GameLanguageTest, EmptyTranslationIsShownAndMissingLanguageFallsBackToTheKey) {
    const TextTable dictionary{{"Moves", {{DeviceLanguage::French, ""}}}};
    GameLanguage::UseDictionary(&dictionary);
    Select(DeviceLanguage::French);
    EXPECT_EQ(GameLanguage::LocalizedText("Moves"), "");
    Select(DeviceLanguage::German);
    EXPECT_EQ(GameLanguage::LocalizedText("Moves"), "Moves");
}

// A replacement depends on both the language and the font now in use, whose name is matched
// ignoring case. A font that is already the Korean one is not found again, so applying the rule
// twice changes nothing.
TEST_F(GameLanguageTest, ReplacementFontsByLanguage) {
    const struct {
        DeviceLanguage language;
        const char* currentFont;
        bool found;
        const char* font;
    } cases[] = {
        {DeviceLanguage::German, "NotoSans-RegularSDF", false, ""},
        {DeviceLanguage::English, "NotoSans-RegularSDF", false, ""},
        {DeviceLanguage::Korean, "NotoSans-RegularSDF", true, "NotoSansCJKkr-RegularSDF"},
        {DeviceLanguage::Japanese, "notosans-regularsdf", true, "NotoSansCJKjp-RegularSDF"},
        {DeviceLanguage::ChineseSimplified, "NotoSans-RegularSDF", true,
         "NotoSansCJKsc-RegularSDF"},
        {DeviceLanguage::ChineseTraditional, "NotoSans-RegularSDF", true,
         "NotoSansCJKtc-RegularSDF"},
        {DeviceLanguage::Russian, "NotoSans-RegularSDF", true, "NotoSans-RegularRussianSDF"},
        {DeviceLanguage::Korean, "NotoSansCJKkr-RegularSDF", false, ""},
        {DeviceLanguage::Russian, "LiberationSans", false, ""},
        {DeviceLanguage::Unknown, "NotoSans-RegularSDF", false, ""},
    };
    for (const auto& c : cases) {
        Select(c.language);
        // Starts with a text no case expects, to show that the font is emptied when there is no
        // replacement.
        std::string font = "stale";
        EXPECT_EQ(GameLanguage::TryGetFont(c.currentFont, font), c.found)
            << zk::DeviceLanguageName(c.language) << " " << c.currentFont;
        EXPECT_EQ(font, c.font) << zk::DeviceLanguageName(c.language) << " " << c.currentFont;
    }
}

}  // namespace
