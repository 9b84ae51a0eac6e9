/*
 * Runs the windowed back end in a real X window and checks both directions: what it shows
 * (screenshots, pixels read back from the X server, icon and size hints) and what it takes in
 * (clicks, wheel turns, fingers, focus and quit events). Each test sets up its objects and
 * RunOptions and then calls Run, which blocks until the run ends. Meanwhile the autoplay callback
 * acts at chosen frame numbers, and the Witness component records what reaches the game. The
 * checks on those records follow once Run has returned; options.seconds bounds a run that nothing
 * else ends.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/WindowIcon.h"
#include "Engine/Platform/WindowedBackend.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Text/FontLibrary.h"
#include "Engine/Render/TextMeshPro.h"
#include "ShownPixel.h"
#include "WindowFixture.h"
#include "XClient.h"

namespace {

using window_test::Picture;
using window_test::Showing;
using window_test::WindowedBackendTest;
using window_test::WindowShowingTest;

TEST_F(WindowedBackendTest, DrawsAtTheDefaultSizeWhereTheTransformsSay) {
    // With the view's centre at pixel (270, 480), position (2, 3) lands at column 270 + 2 * 50 =
    // 370 and row 480 - 3 * 50 = 330, since rows count downwards.
    Sprite("Test/Red", {2, 3, 0});
    zk::RunOptions options;
    options.seconds = 0.2;
    options.screenshotPath = folder_ / "frame.png";
    ASSERT_EQ(Run(options), 0);
    EXPECT_EQ(zk::Screen::width(), 540);
    EXPECT_EQ(zk::Screen::height(), 960);
    const Picture frame(*options.screenshotPath);
    ASSERT_TRUE(frame.ok()) << IMG_GetError();
    ASSERT_EQ(frame.width(), 540);
    ASSERT_EQ(frame.height(), 960);
    // 50 pixels per unit: the 2 x 2 square spans columns 320..419 and rows 280..379.
    EXPECT_EQ(frame.At(370, 330), kRed);
    // Five pixels inside the square's left and top edges; the next two checks lie just outside its
    // left and bottom edges. Together they catch a square of the wrong size or shifted by a few
    // pixels.
    EXPECT_EQ(frame.At(325, 285), kRed);
    EXPECT_EQ(frame.At(315, 330), kBlack);
    EXPECT_EQ(frame.At(370, 385), kBlack);
}

TEST_F(WindowedBackendTest, ScreenshotThatCannotBeWrittenEndsWithStatusOne) {
    zk::RunOptions options;
    options.seconds = 0.1;
    // On Linux this device can be opened but fails each write for lack of space, so the error
    // arises while writing and not while opening.
    options.screenshotPath = "/dev/full";
    // The capture has to exist before Run, or the error line would be logged unseen.
    zk::LogCapture log;
    EXPECT_EQ(Run(options), 1);
    EXPECT_TRUE(log.contains(zk::LogLevel::Error,
                             "screenshot: cannot write /dev/full: No space left on device"));
}

// Each script is drawn in the font the game gives its language, which has its glyphs; the
// default font lacks the CJK ones, so a wrong font choice would show.
TEST_F(WindowedBackendTest, TextsInFiveScriptsAreDrawnWithTheirGlyphs) {
    // defaultCovers says whether the default font has the glyphs too. It does for the Cyrillic
    // text, so there the pixel count below could not reveal a wrong font.
    struct Case {
        const char* font;
        const char* text;
        bool defaultCovers;
    };
    const Case cases[] = {{"NotoSansCJKjp-RegularSDF", "日本語", false},
                          {"NotoSansCJKkr-RegularSDF", "한국어", false},
                          {"NotoSansCJKsc-RegularSDF", "简体中文", false},
                          {"NotoSansCJKtc-RegularSDF", "繁體中文", false},
                          {"NotoSans-RegularRussianSDF", "РУССКИЙ", true}};
    // The lines stand three units apart at y = 6, 3, 0, -3 and -6, which puts their centres on
    // rows 180, 330, 480, 630 and 780.
    float y = 6;
    for (const Case& c : cases) {
        const std::string path = std::string("Fonts/") + c.font;
        ASSERT_TRUE(zk::FontLibrary::CoversText(path, c.text)) << c.text;
        EXPECT_EQ(zk::FontLibrary::CoversText("Fonts/NotoSans-RegularSDF", c.text), c.defaultCovers)
            << c.text;
        auto& text = Object(c.text, {0, y, 0}).AddComponent<zk::TextMeshPro>();
        text.setFont(*zk::FontLibrary::Load(path));
        text.text = c.text;
        text.fontSize = 10;
        y -= 3;
    }
    zk::RunOptions options;
    options.seconds = 0.2;
    options.screenshotPath = folder_ / "texts.png";
    ASSERT_EQ(Run(options), 0);
    const Picture frame(*options.screenshotPath);
    ASSERT_TRUE(frame.ok());
    for (int i = 0; i < 5; ++i) {
        // Each line is one unit (50 pixels) per em, centred on its object.
        const int centre = 480 - (6 - 3 * i) * 50;
        // The band is 60 rows high while the lines are 150 rows apart, so a neighbouring line adds
        // nothing to the count.
        const int lit = frame.LitIn(70, centre - 30, 470, centre + 30);
        EXPECT_GT(lit, 1200) << cases[i].text << ": " << lit << " lit pixels";
        // The left margin must stay black, which shows that the line does not run out to the
        // window's edge.
        EXPECT_EQ(frame.LitIn(0, centre - 30, 60, centre + 30), 0) << cases[i].text;
    }
}

// GoogleTest applies these values to each TEST_P of WindowShowingTest linked into the same binary,
// including those in other source files. The second and third strings must match the back end's
// log line word for word, as one test compares the whole line. The last case sets no driver and
// expects software; its tests carry the name "chosen".
INSTANTIATE_TEST_SUITE_P(
    Drivers, WindowShowingTest,
    ::testing::Values(Showing{"opengl", "opengl", "copies of the changed parts"},
                      Showing{"software", "software", "updates of the changed parts of the window"},
                      Showing{nullptr, "software", "updates of the changed parts of the window"}),
    [](const auto& instance) { return window_test::NameOf(instance.param); });

// A square moves while another stands still: the window must show the moved one where it is
// and nothing where it was, and keep the still one, however little of each frame is drawn.
TEST_P(WindowShowingTest, TheWindowShowsEveryChangeAndKeepsWhatDidNotChange) {
    // The still square sits far from the moving one, so redrawing around the move does not touch
    // it by chance.
    Sprite("Test/Red", {-3, -5, 0});
    zk::SpriteRenderer& moving = Sprite("Test/Blue", {0, 4, 0});
    zk::LogCapture log;
    zk::RunOptions options;
    options.seconds = 10;
    // The colours at the still square, at the moving square's new place and at its old place, in
    // that order.
    struct Seen {
        Uint32 still, moved, left;
    };
    std::vector<Seen> seen;
    options.autoplay = [&](zk::Engine& engine) {
        const long long frame = zk::Time::frameCount();
        // 50 pixels per unit from the centre (270, 480): the still square's centre is at
        // (120, 730), the moving one's at (270, 280) before it moves and (420, 280) after.
        if (frame == 6) moving.transform().setPosition({3, 4, 0});
        // The looks at frames 4 and 12 lie on either side of the move at frame 6, with frames
        // between for the change to reach the window.
        if (frame == 4 || frame == 12)
            seen.push_back({ShownPixel(120, 730), ShownPixel(420, 280), ShownPixel(270, 280)});
        if (frame == 12) engine.Quit();
    };
    ASSERT_EQ(Run(options), 0);
    // Stops here if the run timed out before both looks, as the checks below index into the
    // vector.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].still, kRed);
    EXPECT_EQ(seen[0].left, kBlue) << "before the move";
    EXPECT_EQ(seen[0].moved, kBlack);
    EXPECT_EQ(seen[1].still, kRed) << "a part of the window no frame drew again";
    EXPECT_EQ(seen[1].moved, kBlue);
    EXPECT_EQ(seen[1].left, kBlack) << "where the square was";
    const std::string expected = std::string("renderer \"") + GetParam().renderer +
                                 "\", frames shown by " + GetParam().shownBy;
    // The whole line is compared, so this fails both when another renderer was picked and when the
    // right one presents its frames in another way.
    const bool named = std::any_of(log.lines().begin(), log.lines().end(),
                                   [&](const auto& l) { return l.text == expected; });
    EXPECT_TRUE(named) << "no log line '" << expected << "'";
}

// A square passes over the top half of a still one, drawn first: once the still back is kept
// as a picture, the parts the moving square uncovers are copied from it, and the window must
// show the still square whole again, where it was, and nothing where the other passed.
TEST_P(WindowShowingTest, WhatAMovingSquareUncoversIsCopiedBackFromTheStillPicture) {
    zk::SpriteRenderer& still = Sprite("Test/Red", {-3, -5, 0});
    // Puts the still square behind the moving one, so the overlap is covered and later uncovered.
    still.sortingOrder = -1;
    zk::SpriteRenderer& moving = Sprite("Test/Blue", {-6, -4, 0});
    zk::RunOptions options;
    options.seconds = 10;
    // At frame 60 the moving square's x is -6 + 0.1 * 60 = 0, centred on column 270. It moves 5
    // pixels a frame and leaves the still square's last column, 169, at about frame 50, so some
    // frames pass between the last uncovering and the look.
    constexpr long long kLast = 60;
    std::vector<Uint32> seen;
    options.autoplay = [&](zk::Engine& engine) {
        // The position follows from the frame number rather than from elapsed time, so the path is
        // the same however fast the frames run.
        const long long frame = zk::Time::frameCount();
        // 50 pixels per unit from the centre (270, 480): the still square spans columns
        // 70..169 and rows 680..779; the moving one rows 630..729, and columns 220..319 last.
        moving.transform().setPosition({-6.0f + 0.1f * float(frame), -4, 0});
        if (frame == kLast) {
            // The squares share rows 680 to 729. The first three points lie in that overlap, the
            // next three beside the still square on the moving one's path, and the last on the
            // moving square itself.
            seen = {ShownPixel(120, 700), ShownPixel(75, 681), ShownPixel(165, 728),
                    ShownPixel(120, 670), ShownPixel(60, 700), ShownPixel(175, 700),
                    ShownPixel(270, 650)};
            engine.Quit();
        }
    };
    ASSERT_EQ(Run(options), 0);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0], kRed) << "the uncovered top half of the still square";
    EXPECT_EQ(seen[1], kRed) << "its top-left corner";
    EXPECT_EQ(seen[2], kRed) << "its right edge, in the last row the moving square covered";
    EXPECT_EQ(seen[3], kBlack) << "just above it";
    EXPECT_EQ(seen[4], kBlack) << "left of it, where the moving square passed";
    EXPECT_EQ(seen[5], kBlack) << "right of it";
    EXPECT_EQ(seen[6], kBlue) << "the moving square";
}

TEST_F(WindowedBackendTest, XdotoolClickArrivesAsTouchZero) {
    zk::RunOptions options;
    options.seconds = 10;
    bool sent = false;
    options.autoplay = [&](zk::Engine&) {
        // The callback runs again in later frames, so the flag keeps the click from being sent
        // twice.
        if (sent || zk::Time::frameCount() < 3) return;
        sent = true;
        // The trailing & lets the shell return at once. Without it std::system would hold up the
        // game's loop, which has to go on running to receive the click. The 0 checked below
        // therefore says that the shell started the command, not that a click arrived.
        const std::string command = "xdotool search --sync --onlyvisible --pid " +
                                    std::to_string(getpid()) +
                                    " --name Zelvik mousemove --window %1 100 200 click 1 &";
        ASSERT_EQ(std::system(command.c_str()), 0);
    };
    // The callback does not quit; Witness does, once the touch has ended.
    ASSERT_EQ(Run(options), 0);
    ASSERT_FALSE(witness_.touches.empty()) << "no touch arrived within 10 s";
    const zk::Touch first = witness_.touches.front();
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_EQ(first.phase, zk::TouchPhase::Began);
    EXPECT_NEAR(first.position.x, 100, 1);
    // xdotool counts rows from the top and the game from the bottom, so row 200 becomes 760.
    EXPECT_NEAR(first.position.y, 960 - 200, 1);
    int began = 0;
    // The comparison adds 1 for each touch that began and 0 for the other phases.
    for (const auto& t : witness_.touches) began += t.phase == zk::TouchPhase::Began;
    EXPECT_EQ(began, 1) << "the click counts once, not also as a finger";
    EXPECT_EQ(witness_.touches.back().phase, zk::TouchPhase::Ended);
}

// The window manager is offered the game's icon and a smallest size the game still plays at.
TEST_F(WindowedBackendTest, TheWindowHasTheGamesIconAndAMinimumSize) {
    SDL_Point icon{};
    SDL_Point minimum{};
    zk::RunOptions options;
    options.seconds = 10;
    options.windowIcon = "Sprites/Item/Planet01.svg";
    options.autoplay = [&](zk::Engine& engine) {
        // The sizes are read through a separate X client, so they are what the server holds for
        // the window and not what the back end believes it set. This must happen inside the run,
        // while the window exists.
        XClient x;
        icon = x.IconSize(GameWindowId());
        minimum = x.MinimumSize(GameWindowId());
        engine.Quit();
    };
    ASSERT_EQ(Run(options), 0);
    EXPECT_EQ(icon.x, zk::WindowIcon::kSize);
    EXPECT_EQ(icon.y, zk::WindowIcon::kSize);
    // Half the default 540 x 960 in each direction, which keeps the shape of the picture.
    EXPECT_EQ(minimum.x, 270);
    EXPECT_EQ(minimum.y, 480);
}

// X reports the wheel as buttons 4 (away from the user) and 5.
TEST_F(WindowedBackendTest, TheMouseWheelArrivesAsNotchesAtThePointer) {
    zk::RunOptions options;
    options.seconds = 10;
    options.autoplay = [](zk::Engine&) {
        if (zk::Time::frameCount() == 3) {
            // Run in the background so that frames go on between the clicks; the pauses of 0.2 s
            // spread the three turns over different frames.
            const std::string command = "xdotool mousemove --window " +
                                        std::to_string(GameWindowId()) +
                                        " 100 200 click 4 sleep 0.2 click 5 sleep 0.2 click 5 &";
            ASSERT_EQ(std::system(command.c_str()), 0);
        }
        // No touch occurs here, so Witness does not end the run. The quit is pushed late enough to
        // leave time for the clicks and their pauses.
        if (zk::Time::frameCount() == 120) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    ASSERT_EQ(Run(options), 0);
    float turned = 0.0f;
    for (const window_test::Witness::Scrolled& s : witness_.scrolls) {
        turned += s.notches;
        EXPECT_NEAR(s.at.x, 100, 1);
        EXPECT_NEAR(s.at.y, 960 - 200, 1) << "drawable pixels from the bottom-left";
    }
    ASSERT_GE(witness_.scrolls.size(), 2u) << "each turn in a frame of its own";
    EXPECT_EQ(witness_.scrolls.front().notches, 1.0f);
    // One notch away from the user and two back: 1 - 1 - 1 = -1.
    EXPECT_EQ(turned, -1.0f);
    EXPECT_TRUE(witness_.touches.empty()) << "turning the wheel touches nothing";
}

// A touch screen's fingers as SDL reports them: positions are fractions of the window.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    // The y fraction counts from the top of the window, as SDL has it, while the game's positions
    // count from the bottom.
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 3;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1;
    SDL_PushEvent(&event);
}

// Three fingers overlap so that one is down throughout: Witness quits in the first frame that has
// touches but no held button, so a gap between fingers could end the run before the third one
// lands.
TEST_F(WindowedBackendTest, FingersAreTouchesFromOneAndEachOneLandingIsAPress) {
    zk::RunOptions options;
    options.seconds = 10;
    options.autoplay = [](zk::Engine&) {
        // Pushed before a frame, the events are handled before the next one.
        switch (zk::Time::frameCount()) {
            case 3:
                PushFinger(SDL_FINGERDOWN, 101, 0.25f, 0.5f);
                PushFinger(SDL_FINGERDOWN, 102, 0.75f, 0.25f);
                break;
            // The second finger moves and the first lifts, which frees number 1 for the next
            // finger.
            case 5:
                PushFinger(SDL_FINGERMOTION, 102, 0.5f, 0.25f);
                PushFinger(SDL_FINGERUP, 101, 0.25f, 0.5f);
                break;
            case 7:
                // The new finger lands before the old one lifts, which keeps the two touches
                // overlapping.
                PushFinger(SDL_FINGERDOWN, 103, 0.5f, 0.75f);
                PushFinger(SDL_FINGERUP, 102, 0.5f, 0.25f);
                break;
            case 9:
                PushFinger(SDL_FINGERUP, 103, 0.5f, 0.75f);
                break;
        }
    };
    ASSERT_EQ(Run(options), 0);
    // The fractions turn into pixels of a 540 x 960 window: x 0.25 gives 135, and y 0.25 from the
    // top gives 960 - 240 = 720 from the bottom.
    struct Landing {
        int finger;
        float x, y;
    };
    // Drawable pixels from the bottom-left; the third finger takes the number the first freed.
    const Landing expected[] = {{1, 135, 480}, {2, 405, 720}, {1, 270, 240}};
    std::vector<zk::Touch> began;
    for (const zk::Touch& t : witness_.touches) {
        if (t.phase == zk::TouchPhase::Began) began.push_back(t);
    }
    ASSERT_EQ(began.size(), 3u);
    for (std::size_t i = 0; i < began.size(); ++i) {
        EXPECT_EQ(began[i].fingerId, expected[i].finger) << "landing " << i;
        EXPECT_NEAR(began[i].position.x, expected[i].x, 1) << "landing " << i;
        EXPECT_NEAR(began[i].position.y, expected[i].y, 1) << "landing " << i;
    }
    // The two fingers that land together at frame 3 count as one press and the third finger's
    // landing as another, so three landings give two entries.
    ASSERT_EQ(witness_.pressedAt.size(), 2u) << "a press in each frame in which fingers landed";
    EXPECT_NEAR(witness_.pressedAt[1].x, 270, 1) << "the pointer follows the finger that landed";
    EXPECT_NEAR(witness_.pressedAt[1].y, 240, 1);
    EXPECT_EQ(witness_.touches.back().phase, zk::TouchPhase::Ended);
}

TEST_F(WindowedBackendTest, FocusPausesWithoutSteppingAndClosingQuits) {
    // Drawn with OpenGL, the window is the current GL one, which names it for the events.
    struct OpenGl {
        // The hint must be set before Run makes its renderer. The destructor resets it even when a
        // failed ASSERT leaves the test early, so the next test does not inherit it.
        OpenGl() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl"); }
        ~OpenGl() { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
    } openGl;
    zk::RunOptions options;
    options.seconds = 10;
    std::thread later;
    options.autoplay = [&](zk::Engine&) {
        if (zk::Time::frameCount() != 3) return;
        // Asked for on the game's thread, because the current GL window belongs to a thread; the
        // other thread gets a copy of the number.
        const Uint32 window = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_Event lost{};
        lost.type = SDL_WINDOWEVENT;
        lost.window.windowID = window;
        lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&lost);
        // The events that resume and end the run come from another thread, since no frame runs
        // while paused and so this callback could not send them. SDL allows SDL_PushEvent from any
        // thread.
        later = std::thread([window] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            SDL_Event gained{};
            gained.type = SDL_WINDOWEVENT;
            gained.window.windowID = window;
            gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            SDL_PushEvent(&gained);
            // Leaves the game time to resume before it is told to quit, so that both changes are
            // recorded.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    };
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(Run(options), 0);
    later.join();
    // Well under the 10 s limit, so it was the quit event and not the time limit that ended the
    // run.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
    // Also guards the next check, which reads two entries: Witness adds a frame number with each
    // pause change.
    ASSERT_EQ(witness_.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(witness_.pausedAtFrame[0], witness_.pausedAtFrame[1]) << "no frame while paused";
    EXPECT_EQ(witness_.quits, 1);
    EXPECT_LT(zk::Time::time(), 1.0f) << "game time stood still while paused";
}

}  // namespace
