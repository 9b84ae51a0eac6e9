#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/PausedOverlay.h"
#include "Engine/Platform/PausedOverlayTexts.h"
#include "ShownPixel.h"
#include "WindowFixture.h"
#include "XClient.h"

namespace {

using window_test::WindowedBackendTest;
using window_test::WindowShowingTest;

// Long enough for the game's thread, waking every 100 ms while paused, to see an event and
// draw.
constexpr auto kSettle = std::chrono::milliseconds(400);

void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// The red channel of an ARGB colour, when it is a pure red; -1 otherwise.
int PureRed(Uint32 argb) {
    return (argb & 0xFFFF) == 0 ? static_cast<int>((argb >> 16) & 0xFF) : -1;
}

// Another window takes the focus and covers part of the game's: the game pauses and shows its
// last frame dimmed under the overlay; uncovered, the window is drawn again rather than keeping
// the other window's pixels; given the focus back, the game resumes and the overlay goes.
TEST_P(WindowShowingTest, APausedWindowKeepsItsPictureUnderTheOverlay) {
    // 50 pixels per unit from the centre (270, 480): the square spans columns 220..319 and
    // rows 680..779, below the overlay's lines; the title's line is centred on row 422.
    Sprite("Test/Red", {0, -5, 0});
    const SDL_Rect title{20, 380, 500, 90};
    struct Seen {
        int titleLit = 0;
        Uint32 uncovered = 0;
        int whiteLeft = 0;
        Uint32 resumed = 0;
        int titleLitResumed = 0;
    } seen;
    std::thread other;
    zk::RunOptions options;
    options.seconds = 10;
    options.autoplay = [&](zk::Engine&) {
        if (zk::Time::frameCount() != 5) return;
        const unsigned long game = GameWindowId();
        SDL_Point at{};
        SDL_GetWindowPosition(GameWindow(), &at.x, &at.y);
        other = std::thread([&seen, title, game, at] {
            XClient x;
            const SDL_Rect square{170, 660, 200, 140};
            x.Cover({at.x + square.x, at.y + square.y, square.w, square.h});
            std::this_thread::sleep_for(kSettle);
            seen.titleLit = x.NearWhiteIn(game, title);
            x.Uncover();
            std::this_thread::sleep_for(kSettle);
            seen.uncovered = x.Pixel(game, 270, 730);
            seen.whiteLeft = x.NearWhiteIn(game, square);
            x.Focus(game);
            std::this_thread::sleep_for(kSettle);
            seen.resumed = x.Pixel(game, 270, 730);
            seen.titleLitResumed = x.NearWhiteIn(game, title);
            PushQuit();
        });
    };
    ASSERT_EQ(Run(options), 0);
    other.join();
    EXPECT_GT(seen.titleLit, 1500) << "white pixels of the title while paused";
    // SDL blends the overlay's black over the red at 150 of 255.
    EXPECT_NEAR(PureRed(seen.uncovered), 255 * (255 - zk::PausedOverlay::kDimming) / 255, 2)
        << std::hex << seen.uncovered << ": the uncovered square, dimmed";
    EXPECT_EQ(seen.whiteLeft, 0) << "pixels of the other window left in the game's";
    EXPECT_EQ(seen.resumed, kRed) << "the square once resumed";
    EXPECT_EQ(seen.titleLitResumed, 0) << "white pixels of the title once resumed";
    ASSERT_EQ(witness_.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(witness_.pausedAtFrame[0], witness_.pausedAtFrame[1]) << "no frame while paused";
    EXPECT_EQ(witness_.pausedAtTime[0], witness_.pausedAtTime[1]) << "game time while paused";
}

// Sends the window a focus loss, as a window manager does when another window takes the focus.
void PushFocusLost() {
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.windowID = SDL_GetWindowID(GameWindow());
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
}

// The overlay says what the game set, in the font it set: Japanese in a CJK face draws both
// lines, wider than the English ones, and no character falls back to an empty box.
TEST_F(WindowedBackendTest, APausedWindowShowsTheTextsTheGameSet) {
    // The title's line is centred on row 422 and the hint's on row 518.
    const SDL_Rect title{20, 380, 500, 90};
    const SDL_Rect hint{20, 495, 500, 46};
    // Both English lines start right of column 85; both Japanese ones left of it.
    const SDL_Rect leftEdge{20, 380, 60, 161};
    int titleLit = 0;
    int hintLit = 0;
    int leftEdgeLit = 0;
    std::thread later;
    zk::LogCapture log;
    zk::RunOptions options;
    options.pausedTexts = [] {
        return zk::PausedOverlayTexts{"一時停止中", "クリックまたはタップで再開",
                                      "NotoSansCJKjp-RegularSDF"};
    };
    options.seconds = 10;
    options.autoplay = [&](zk::Engine&) {
        if (zk::Time::frameCount() != 3) return;
        PushFocusLost();
        later = std::thread([&, game = GameWindowId()] {
            std::this_thread::sleep_for(kSettle);
            XClient x;
            titleLit = x.NearWhiteIn(game, title);
            hintLit = x.NearWhiteIn(game, hint);
            leftEdgeLit = x.NearWhiteIn(game, leftEdge);
            PushQuit();
        });
    };
    ASSERT_EQ(Run(options), 0);
    later.join();
    EXPECT_GT(titleLit, 1500) << "white pixels of the title";
    EXPECT_GT(hintLit, 500) << "white pixels of the hint";
    EXPECT_GT(leftEdgeLit, 100) << "white pixels left of where the English lines start";
    for (const zk::LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find("warning:"), std::string::npos) << line.text;
    }
}

// The overlay's hint says a click or tap resumes: the click does, and is not taken as a press
// by the game, which would otherwise fire at the point clicked.
TEST_F(WindowedBackendTest, AClickOnAPausedWindowResumesWithoutReachingTheGame) {
    std::thread later;
    zk::RunOptions options;
    options.seconds = 10;
    options.autoplay = [&](zk::Engine&) {
        if (zk::Time::frameCount() != 3) return;
        // The pointer is in the window before it pauses, so that the click brings no focus
        // event, which would resume the game by itself.
        const std::string move =
            "xdotool mousemove --window " + std::to_string(GameWindowId()) + " 100 200";
        ASSERT_EQ(std::system(move.c_str()), 0);
        PushFocusLost();
        later = std::thread([] {
            std::this_thread::sleep_for(kSettle);
            EXPECT_EQ(std::system("xdotool click 1"), 0);
            std::this_thread::sleep_for(kSettle);
            PushQuit();
        });
    };
    ASSERT_EQ(Run(options), 0);
    later.join();
    EXPECT_EQ(witness_.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(witness_.touches.size(), 0u) << "touches the game saw";
}

}  // namespace
