/*
 * Checks that the generated character-set files can be drawn in the fonts the game picks for them.
 * For each set name the test reads the file, strips its byte order mark and asks the font library
 * about the rest. The font comes from FontFor, which switches the game's selected language on the
 * way.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Engine/Loop/Engine.h"
#include "Engine/Render/Text/FontLibrary.h"
#include "Engine/Store/Store.h"
#include "Tests/Engine/TempFolder.h"
#include "TranslationImporter/GameLanguage.h"

namespace {

using zk::DeviceLanguage;

// The font a character set's texts are drawn in: the replacement font of its language, or the
// default font for the Latin-script languages.
std::string FontFor(const std::string& set) {
    const auto language = zk::DeviceLanguageFromName(set);
    if (!language) {
        return "NotoSans-RegularSDF";
    }
    // TryGetFont takes no language, so the language has to be selected before the call.
    GameLanguage::SelectedLanguage(*language);
    std::string font;
    EXPECT_TRUE(GameLanguage::TryGetFont("NotoSans-RegularSDF", font)) << set;
    return font;
}

TEST(CharacterSetFontTest, EveryCommittedCharacterHasAGlyphInItsFont) {
    zk::Store store;
    zk::Engine engine({.store = &store});
    const std::filesystem::path folder =
        std::filesystem::path(ZELVIK_SOURCE_DIR) / "TranslationImporter";
    for (const std::string set : {"ChineseSimplified", "ChineseTraditional", "Japanese", "Korean",
                                  "Russian", "EnglishAndCatchAll"}) {
        std::string characters =
            TempFolder::Read(folder / ("_GeneratedCharacterSet" + set + ".txt"));
        // The first three bytes are the UTF-8 byte order mark. Only they are erased below, so the
        // '!' stays and must have a glyph too.
        ASSERT_TRUE(characters.starts_with("\xEF\xBB\xBF!")) << set;
        characters.erase(0, 3);
        const std::string font = FontFor(set);
        std::string missing;
        for (char32_t c : zk::FontLibrary::MissingGlyphs("Fonts/" + font, characters)) {
            // The longest text for a 32-bit value is " U+" with eight hex digits and the
            // terminator, 12 bytes, so 16 are enough.
            std::array<char, 16> code{};
            std::snprintf(code.data(), code.size(), " U+%04X", static_cast<unsigned>(c));
            missing += code.data();
        }
        EXPECT_TRUE(zk::FontLibrary::CoversText("Fonts/" + font, characters))
            << set << " in " << font << ": expected every glyph, missing" << missing;
    }
}

}  // namespace
