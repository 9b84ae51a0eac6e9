#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/WindowedBackend.h"
#include "Engine/Render/Camera.h"
#include "Engine/Store/Prefs.h"
#include "Script/StoredKeys.h"
#include "ShownPixel.h"
#include "Tests/FrontEndScenario.h"
#include "XClient.h"

namespace {

using zk::Prefs;

// Long enough for the game's thread, waking every 100 ms while paused, to see an event and
// draw.
constexpr auto kSettle = std::chrono::milliseconds(400);

// Planet 3's battle played in a window.
class BattleWindowPauseTest : public FrontEndScenario {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display (the test script starts Xvfb)";
        unsetenv("SDL_VIDEODRIVER");
        Prefs::SetInt(StoredKeys::LevelNumber, 3);
        Prefs::SetInt(StoredKeys::LifeNumber, 4);
        Prefs::SetInt(StoredKeys::ContinueNumber(3), 1);
        Open("Scene3");
    }

    // Where the window will show a part of the pause board once it is open, centred on the
    // view, in window pixels from the top-left corner.
    static SDL_Point OnTheBoard(const std::string& part) {
        const zk::Vec3 offset = PositionOf("PauseBoard/" + part) - PositionOf("PauseBoard");
        const zk::Vec3 at = zk::Camera::main().WorldToScreenPoint(offset);
        return {static_cast<int>(at.x), zk::Screen::height() - 1 - static_cast<int>(at.y)};
    }
    static SDL_Rect AroundOnTheBoard(const std::string& part, int halfWidth, int halfHeight) {
        const SDL_Point at = OnTheBoard(part);
        return {at.x - halfWidth, at.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
    }
};

// The window loses its focus mid-battle: the game's pause board is the one layer shown (its
// title white, not dimmed under the engine's overlay), and one click on its resume control
// plays on.
TEST_F(BattleWindowPauseTest, FocusLossShowsThePauseBoardAloneAndOneTapOnResumePlaysOn) {
    int titleWhite = -1;
    int overlayHintWhite = -1;
    double pausedAt = 0;
    std::thread later;
    zk::RunOptions options;
    options.seconds = 20;
    options.autoplay = [&](zk::Engine&) {
        if (zk::Time::frameCount() != 60) return;
        pausedAt = zk::Time::gameTimeExact();
        // The pointer is on the resume control before the window pauses, so that the click
        // brings no focus event, which would resume the window by itself.
        const SDL_Point resume = OnTheBoard("pfResume");
        const std::string move = "xdotool mousemove --window " + std::to_string(GameWindowId()) +
                                 " " + std::to_string(resume.x) + " " + std::to_string(resume.y);
        ASSERT_EQ(std::system(move.c_str()), 0);
        SDL_Event lost{};
        lost.type = SDL_WINDOWEVENT;
        lost.window.windowID = SDL_GetWindowID(GameWindow());
        lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&lost);
        later = std::thread([&, game = GameWindowId(), title = AroundOnTheBoard("Title", 150, 24),
                             hint = SDL_Rect{40, 505, 120, 26}] {
            std::this_thread::sleep_for(kSettle);
            XClient x;
            titleWhite = x.NearWhiteIn(game, title);
            overlayHintWhite = x.NearWhiteIn(game, hint);
            EXPECT_EQ(std::system("xdotool click 1"), 0);
            std::this_thread::sleep_for(kSettle);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    };
    ASSERT_EQ(zk::WindowedBackend().Run(engine, options), 0);
    later.join();
    EXPECT_GT(titleWhite, 300) << "white pixels of the board's title";
    EXPECT_EQ(overlayHintWhite, 0) << "white pixels where the engine's overlay has its hint";
    EXPECT_FALSE(engine.paused());
    EXPECT_FALSE(InView("PauseBoard")) << "the one click closed the board";
    EXPECT_EQ(zk::Time::timeScale(), 1.0f);
    EXPECT_GT(zk::Time::gameTimeExact(), pausedAt + 0.1) << "the battle went on";
}

}  // namespace
