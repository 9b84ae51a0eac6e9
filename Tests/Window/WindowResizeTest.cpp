#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "ShownPixel.h"
#include "WindowFixture.h"

namespace {

using window_test::WindowShowingTest;

constexpr Uint32 kWhite = 0xFFFFFFFF;

// What the window shows at one size: three squares down its middle, seen where the default
// camera puts them (the play area, 10.8 x 19.2 units, as large as the window allows).
struct Seen {
    int width = 0;
    int height = 0;
    Uint32 top = 0, middle = 0, bottom = 0, between = 0, corner = 0;
    long long frame = 0;
};

Seen Look(int width, int height) {
    const float perUnit =
        std::min(static_cast<float>(width) / 10.8f, static_cast<float>(height) / 19.2f);
    const auto row = [&](float y) { return static_cast<int>(height * 0.5f - y * perUnit); };
    const int column = width / 2;
    return {width,
            height,
            ShownPixel(column, row(8.5f)),
            ShownPixel(column, row(0)),
            ShownPixel(column, row(-8.5f)),
            ShownPixel(column, row(4.5f)),
            ShownPixel(width - 3, height - 3),
            zk::Time::frameCount()};
}

// The window is resized larger and smaller by another client, then goes full screen and back
// with F11. After each change the game must still run and the window show the whole picture
// for its new size: squares where the camera now puts them, black elsewhere, and nothing left
// over from the old size.
TEST_P(WindowShowingTest, ResizedAndFullScreenTheWindowShowsThePictureForItsSize) {
    Sprite("Test/White", {0, 8.5f, 0});
    Sprite("Test/Red", {0, 0, 0});
    Sprite("Test/Blue", {0, -8.5f, 0});
    SDL_Rect display{};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    struct Step {
        const char* command;
        int width, height;
    };
    const Step steps[] = {{"windowsize %d 660 984", 660, 984},
                          {"windowsize %d 400 900", 400, 900},
                          {"windowsize %d 400 600", 400, 600},
                          {"key --window %d F11", display.w, display.h},
                          {"key --window %d F11", 400, 600}};
    constexpr int kSettleFrames = 4;
    std::vector<Seen> seen;
    std::size_t step = 0;
    bool sent = false;
    int settled = 0;
    zk::RunOptions options;
    options.seconds = 20;
    options.autoplay = [&](zk::Engine& engine) {
        if (zk::Time::frameCount() < 3) return;
        if (step == std::size_t(std::size(steps))) return engine.Quit();
        const Step& s = steps[step];
        if (!sent) {
            std::string command = std::string("xdotool ") + s.command;
            command.replace(command.find("%d"), 2, std::to_string(GameWindowId()));
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            sent = true;
            settled = 0;
            return;
        }
        if (zk::Screen::width() != s.width || zk::Screen::height() != s.height) return;
        if (++settled < kSettleFrames) return;
        seen.push_back(Look(s.width, s.height));
        ++step;
        sent = false;
    };
    ASSERT_EQ(Run(options), 0);
    ASSERT_EQ(seen.size(), std::size(steps)) << "sizes reached before the time ran out";
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        SCOPED_TRACE(std::string(steps[i].command) + " -> " + std::to_string(s.width) + "x" +
                     std::to_string(s.height));
        EXPECT_EQ(s.top, kWhite);
        EXPECT_EQ(s.middle, kRed);
        EXPECT_EQ(s.bottom, kBlue);
        EXPECT_EQ(s.between, kBlack);
        EXPECT_EQ(s.corner, kBlack);
    }
    EXPECT_GT(zk::Time::frameCount(), seen.back().frame) << "frames went on after the last change";
}

}  // namespace
