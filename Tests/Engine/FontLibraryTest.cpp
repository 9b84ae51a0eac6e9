/*
 * Checks how font assets are found by path and which characters their fonts can draw. Has, Load
 * and CoversText take the same path, a "Fonts/" folder followed by the font's name, and must agree
 * on which paths exist. MissingGlyphs gives the detail behind coverage: the characters of a text
 * that the font lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/Text/FontLibrary.h"

namespace {

using zk::FontLibrary;

TEST(FontLibraryTest, ListsTheReplacementFontsAsFontAssets) {
    for (const char* name :
         {"NotoSans-RegularSDF", "NotoSans-RegularRussianSDF", "NotoSansCJKsc-RegularSDF",
          "NotoSansCJKtc-RegularSDF", "NotoSansCJKjp-RegularSDF", "NotoSansCJKkr-RegularSDF"}) {
        const std::string path = std::string("Fonts/") + name;
        EXPECT_TRUE(FontLibrary::Has(path)) << path;
        const auto asset = FontLibrary::Load(path);
        ASSERT_TRUE(asset) << path;
        // The asset carries the bare name without its folder, and the material and texture names
        // are both built from it.
        EXPECT_EQ(asset->name, name);
        EXPECT_EQ(asset->material.name(), std::string(name) + " Material");
        EXPECT_EQ(asset->material.mainTexture(), name);
    }
}

// A path has to match exactly: a bare name lacks the folder, and one that leads back to the right
// place through ".." is not resolved. An unknown font covers no text, not even a plain "A".
TEST(FontLibraryTest, UnknownPathsAreNoFonts) {
    for (const char* path : {"Fonts/NoSuchFont", "NotoSans-RegularSDF", "Fonts/", "",
                             "Sprites/NotoSans-RegularSDF", "Fonts/../Fonts/NotoSans-RegularSDF"}) {
        EXPECT_FALSE(FontLibrary::Has(path)) << path;
        EXPECT_FALSE(FontLibrary::Load(path)) << path;
        EXPECT_FALSE(FontLibrary::CoversText(path, "A")) << path;
    }
}

// Each language's texts against the font the game gives that language, and against the
// default font, which must lack the CJK scripts: the check sees real glyph coverage.
TEST(FontLibraryTest, EachScriptIsCoveredByItsFont) {
    struct Case {
        const char* font;
        const char* text;
        bool defaultFontCovers;
    };
    const Case cases[] = {
        {"NotoSans-RegularSDF", "ENGLISH FRANÇAIS PORTUGUÊS ESPAÑOL", true},
        {"NotoSans-RegularRussianSDF", "РУССКИЙ ЯЗЫК", true},
        {"NotoSansCJKjp-RegularSDF", "日本語 言語 開始", false},
        {"NotoSansCJKkr-RegularSDF", "한국어 언어", false},
        {"NotoSansCJKsc-RegularSDF", "简体中文 语言", false},
        {"NotoSansCJKtc-RegularSDF", "繁體中文 語言", false},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(FontLibrary::CoversText(std::string("Fonts/") + c.font, c.text)) << c.text;
        // Compared for equality, so the answer is tested both ways. The Latin and Cyrillic rows
        // must be covered by the default font and the four CJK rows must not; a check that agreed
        // to everything would fail on those.
        EXPECT_EQ(FontLibrary::CoversText("Fonts/NotoSans-RegularSDF", c.text), c.defaultFontCovers)
            << c.text;
    }
}

TEST(FontLibraryTest, MissingGlyphsAreListedOnceInTextOrderAndLineBreaksNeverMiss) {
    // The A is covered, 日 is noted, the line break is passed over, 本 is noted, and the second 日 is
    // already listed. The closing tab does not count as missing either.
    const auto missing = FontLibrary::MissingGlyphs("Fonts/NotoSans-RegularSDF", "A日\n本A日\t");
    EXPECT_EQ(missing, (std::vector<char32_t>{U'日', U'本'}));
    EXPECT_TRUE(FontLibrary::CoversText("Fonts/NotoSans-RegularSDF", "two\nlines\r\n"));
    // With no font behind the path, each character of the text is missing.
    EXPECT_EQ(FontLibrary::MissingGlyphs("Fonts/NoSuchFont", "ab"),
              (std::vector<char32_t>{U'a', U'b'}));
}

}  // namespace
