/*
 * Checks which SDL renderer the window draws with when SDL_RENDER_DRIVER is unset or names one,
 * and what is logged about it. The fixture sets the variable before the engine runs and clears it
 * afterwards. The test body then reads one pixel off the window during the run and searches the
 * captured log once the run has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "ShownPixel.h"
#include "WindowFixture.h"

namespace {

using window_test::WindowedBackendTest;

// Xvfb's OpenGL is Mesa's llvmpipe, drawn by the processor: by default the window draws with
// SDL's software renderer instead, and says why; a renderer the user names is kept.
struct Choice {
    const char* userDriver;  // SDL_RENDER_DRIVER, or null when unset
    const char* renderer;
    const char* shownBy;
    bool switchLogged;
};

constexpr const char* kUpdates = "updates of the changed parts of the window";
constexpr const char* kCopies = "copies of the changed parts";

// GoogleTest finds this through the argument's namespace; a null driver needs its own word, as a
// null C string must not be streamed.
void PrintTo(const Choice& c, std::ostream* os) { *os << (c.userDriver ? c.userDriver : "unset"); }

class RendererChoiceTest : public WindowedBackendTest,
                           public ::testing::WithParamInterface<Choice> {
protected:
    void SetUp() override {
        // A skip in the base returns only from the base's SetUp, so the lines below still run;
        // TearDown clears the variable then too.
        WindowedBackendTest::SetUp();
        if (GetParam().userDriver) {
            setenv("SDL_RENDER_DRIVER", GetParam().userDriver, 1);
        } else {
            // A value inherited from the shell would otherwise count as the user's choice.
            unsetenv("SDL_RENDER_DRIVER");
        }
    }
    void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }
};

INSTANTIATE_TEST_SUITE_P(Environments, RendererChoiceTest,
                         ::testing::Values(Choice{nullptr, "software", kUpdates, true},
                                           Choice{"opengl", "opengl", kCopies, false},
                                           Choice{"software", "software", kUpdates, false}),
                         [](const auto& instance) {
                             return std::string(
                                 instance.param.userDriver ? instance.param.userDriver : "unset");
                         });

TEST_P(RendererChoiceTest, TheProcessorDrawnOpenGlGivesWayUnlessTheUserChose) {
    Sprite("Test/Red", {2, 3, 0});
    zk::LogCapture log;
    zk::RunOptions options;
    options.seconds = 10;
    Uint32 shown = 0;
    options.autoplay = [&](zk::Engine& engine) {
        // If this frame never comes, shown stays 0 and the colour check fails.
        if (zk::Time::frameCount() == 4) {
            // 50 pixels per unit: the square's centre is at (370, 330).
            shown = ShownPixel(370, 330);
            engine.Quit();
        }
    };
    ASSERT_EQ(Run(options), 0);
    EXPECT_EQ(shown, kRed) << "the window shows the frame";
    const auto& lines = log.lines();
    const std::string named = std::string("renderer \"") + GetParam().renderer +
                              "\", frames shown by " + GetParam().shownBy;
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == named; }))
        << "no log line '" << named << "'";
    const std::string why = "OpenGL is drawn by the processor (\"llvmpipe";
    const std::string how = "\"): drawing with the software renderer";
    // Matches only the two ends, as the text between them varies. The size check keeps the
    // subtraction from wrapping below zero, which would make compare throw.
    const auto switches = std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.text.rfind(why, 0) == 0 && l.text.size() > how.size() &&
               l.text.compare(l.text.size() - how.size(), how.size(), how) == 0;
    });
    // Counting, rather than searching, also catches a switch logged twice.
    const int expected = GetParam().switchLogged ? 1 : 0;
    EXPECT_EQ(switches, expected) << "expected " << expected << " line '" << why << "…" << how
                                  << "', got " << switches;
}

}  // namespace
