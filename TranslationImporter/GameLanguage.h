#pragma once

#include <string>
#include <string_view>

#include "Engine/Services/DeviceLanguage.h"
#include "TranslationImporter/TextTable.h"

// The selected interface language, kept in the store under "Localizer_defLang", the lookup of
// texts by their English key, and the replacement fonts for scripts the default font lacks.
// Static only; main thread only. What a run chooses and builds (the selection, the merged
// table) is kept in the run, so each run starts as a program that has just started.
class GameLanguage {
public:
    GameLanguage() = delete;

    // On a fresh installation the first read chooses from the device language and stores it.
    static zk::DeviceLanguage SelectedLanguage();
    // Stores the member name at once. Texts already shown keep their language.
    static void SelectedLanguage(zk::DeviceLanguage value);
    static void Initialise();

    // The text to show for an English text: English itself, or its translation when the active
    // table has one (even an empty one). Placeholders such as "{0}" are left for the caller.
    static std::string LocalizedText(std::string_view englishValue);
    // The built-in table; after the first lookup it holds the generated dictionary merged in.
    static const TextTable& GetDefaultLocalizedTexts();
    // The replacement for a font in the selected language; false and "" when there is none.
    static bool TryGetFont(std::string_view currentFontName, std::string& fontName);

    // The language chosen or read from the store in this run, Unknown before and when no run
    // goes on; asking never chooses one (the paused overlay asks at any time).
    static zk::DeviceLanguage ChosenLanguage();
    // The text for an English text in `language`, and the replacement for a font in it; as
    // LocalizedText and TryGetFont do in the selected language.
    static std::string LocalizedTextIn(zk::DeviceLanguage language, std::string_view englishValue);
    static bool TryGetFontIn(zk::DeviceLanguage language, std::string_view currentFontName,
                             std::string& fontName);

    // The generated dictionary this run merges into the built-in table at its first lookup
    // (null for none), in place of the shipped one. The game never calls it: tests use it to
    // try other dictionaries.
    static void UseDictionary(const TextTable* generatedDictionary);

private:
    struct State;

    static constexpr std::string_view font_NONE = "";
    static constexpr std::string_view font_NotoSansSDF = "NotoSans-RegularSDF";
    static constexpr std::string_view font_NotoSansRussianSDF = "NotoSans-RegularRussianSDF";
    static constexpr std::string_view font_NotoSansChineseSimplifiedSDF =
        "NotoSansCJKsc-RegularSDF";
    static constexpr std::string_view font_NotoSansChineseTraditionalSDF =
        "NotoSansCJKtc-RegularSDF";
    static constexpr std::string_view font_NotoSansJapaneseSDF = "NotoSansCJKjp-RegularSDF";
    static constexpr std::string_view font_NotoSansKoreanSDF = "NotoSansCJKkr-RegularSDF";

    static State& state();
    static TextTable& localizedTexts();
    static TextTable BuiltInDefaultTexts();
    static TextTable BuiltInFonts();
};
