/*
 * Checks the shared store of open SDL_ttf faces, which finds a file and face index by font name
 * and sets the asked size and outline on the face it hands out. It holds at most one face open, so
 * asking for a different face closes the one before and makes its pointer invalid. The tests
 * therefore finish with a handle, or copy what they need from it, before opening another face. The
 * store outlives each test and is reset on both sides of it, so the counts start from zero.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Render/Text/FontFaces.h"

namespace {

using zk::FontFaces;

constexpr SDL_Color kWhite{255, 255, 255, 255};

class FontFacesTest : public ::testing::Test {
protected:
    void SetUp() override { FontFaces::Get().Reset(); }
    void TearDown() override { FontFaces::Get().Reset(); }
};

// A surface that failed to render is null and counts as different, so two failures do not pass for
// a match. Equal pitches are required because whole rows are compared, any padding included.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->pitch != b->pitch) return false;
    return std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * a->h) == 0;
}

TEST_F(FontFacesTest, NamesOfOneFileAndFaceShareOneOpenFaceAtEverySize) {
    auto& faces = FontFaces::Get();
    TTF_Font* latin = faces.Open("NotoSans-RegularSDF", 30);
    // Another name, size and outline give the same pointer: size and outline are settings of the
    // one open face, and the last Open decides them for every holder of the handle.
    EXPECT_EQ(faces.Open("NotoSans-RegularRussianSDF", 14, 2), latin);
    EXPECT_EQ(faces.Open("NotoSans-RegularSDF", 22, 1), latin);
    EXPECT_EQ(faces.openCount(), 1);
    // Compared by what they are: the Japanese face is closed for the Korean one, whose handle
    // may then take the freed one's address.
    const std::string japanese = TTF_FontFaceFamilyName(faces.Open("NotoSansCJKjp-RegularSDF", 20));
    // The Japanese family name was copied into a string first, as this call closes the face that
    // owned it.
    const std::string korean = TTF_FontFaceFamilyName(faces.Open("NotoSansCJKkr-RegularSDF", 20));
    EXPECT_NE(japanese, korean) << "faces 0 and 1 of the collection";
    EXPECT_EQ(faces.openCount(), 1) << "each face closed for the next";
}

// Five faces used in turn with the Latin one: never more than one open, each closed for the
// next, and a face opened again still draws its script.
TEST_F(FontFacesTest, AtMostOneFaceStaysOpen) {
    auto& faces = FontFaces::Get();
    const char* const names[] = {"NotoSans-RegularSDF", "NotoSansCJKjp-RegularSDF",
                                 "NotoSansCJKkr-RegularSDF", "NotoSansCJKsc-RegularSDF",
                                 "NotoSansCJKtc-RegularSDF"};
    // The first round opens the Latin face once and finds it open the second time. The next round
    // opens just the Japanese face, making 2; the remaining three rounds open the Latin face and
    // another each, 2 + 3 * 2 = 8.
    for (const char* name : names) {
        ASSERT_TRUE(faces.Open("NotoSans-RegularSDF", 20)) << "kept in use between the others";
        ASSERT_TRUE(faces.Open(name, 20)) << name;
        EXPECT_EQ(faces.openCount(), 1) << "after " << name;
    }
    EXPECT_EQ(faces.openings(), 8) << "the Latin face once, then it and each other in turn";
    TTF_Font* japanese = faces.Open("NotoSansCJKjp-RegularSDF", 20);
    EXPECT_EQ(faces.openings(), 9) << "the Japanese face was closed and opened again";
    EXPECT_TRUE(TTF_GlyphIsProvided32(japanese, U'語'));
}

// A face set to a size and outline after serving others draws exactly as a face opened at them.
TEST_F(FontFacesTest, AResizedFaceDrawsAsOneOpenedAtItsSize) {
    struct Case {
        const char* font;
        const char* text;
        int pixelSize;
        int outline;
    };
    for (const Case& c : {Case{"NotoSans-RegularSDF", "Planet 12", 30, 0},
                          Case{"NotoSans-RegularSDF", "Loading", 30, 1},
                          Case{"NotoSansCJKsc-RegularSDF", "简体中文", 20, 0}}) {
        auto& faces = FontFaces::Get();
        ASSERT_TRUE(faces.Open(c.font, 14, 2));
        // Drawing at the other size and outline first leaves the shared face with whatever that
        // drawing set up, which must not show in the next one.
        SDL_FreeSurface(TTF_RenderUTF8_Blended(faces.Open(c.font, 14, 2), c.text, kWhite));
        SDL_Surface* shared =
            TTF_RenderUTF8_Blended(faces.Open(c.font, c.pixelSize, c.outline), c.text, kWhite);
        // The store's own entry gives the file and face index, so the face to compare with is
        // opened directly and never passes through the store.
        const auto& [file, index] = faces.entries().at(c.font);
        TTF_Font* fresh = TTF_OpenFontIndex(file.c_str(), c.pixelSize, index);
        ASSERT_TRUE(fresh) << file;
        TTF_SetFontOutline(fresh, c.outline);
        SDL_Surface* own = TTF_RenderUTF8_Blended(fresh, c.text, kWhite);
        EXPECT_TRUE(SamePixels(shared, own)) << c.font << " " << c.text << " @" << c.pixelSize;
        EXPECT_EQ(TTF_FontLineSkip(faces.Open(c.font, c.pixelSize, c.outline)),
                  TTF_FontLineSkip(fresh));
        // The surfaces and the fresh face belong to this test and are freed here; the shared face
        // stays the store's to close.
        SDL_FreeSurface(own);
        SDL_FreeSurface(shared);
        TTF_CloseFont(fresh);
    }
}

TEST_F(FontFacesTest, AnUnknownNameOpensNothing) {
    EXPECT_EQ(FontFaces::Get().Open("NoSuchFont", 20), nullptr);
    EXPECT_EQ(FontFaces::Get().openCount(), 0);
}

}  // namespace
