#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "App/OnlineServices.h"
#include "Engine/Input/TextEntry.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/WindowedBackend.h"
#include "Engine/Services/GameService.h"
#include "Engine/Services/ServiceQueue.h"
#include "Engine/Services/Services.h"
#include "Engine/Store/Store.h"
#include "Tests/OnlineFixture.h"
#include "Tests/Window/WindowFixture.h"
#include "TranslationImporter/GameLanguage.h"

// The window plays online: its frames collect the service's answers, and the board's rename
// field takes the text the keyboard types.
namespace window_test {
namespace {

// A finger touching the window at fractions of its width and height, down or up.
void Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 3;
    event.tfinger.fingerId = 1;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1;
    SDL_PushEvent(&event);
}

void Typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

void Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// Where the home screen's leaderboard control and the board's rename control are, as
// fractions of the window.
constexpr float kRatingX = 180.0f / 540.0f, kRatingY = 925.0f / 960.0f;
constexpr float kRenameX = 435.0f / 540.0f, kRenameY = 226.0f / 960.0f;

class OnlineBoardWindowTest : public WindowedBackendTest {
protected:
    void SetUp() override {
        WindowedBackendTest::SetUp();
        if (IsSkipped()) return;
        ZK_NEEDS_SERVER();
    }
};

TEST_F(OnlineBoardWindowTest, TheBoardSignsInLoadsAndTakesATypedName) {
    OnlineServer server;
    ::setenv("USER", "pilot", 1);
    // The game's own run, with the store and the online service it is handed, made after them
    // and gone before them.
    zk::ServiceQueue queue;
    zk::Store store(folder_ / "prefs.json");
    OnlineServices online(queue, server.url(), folder_.path());
    zk::Engine game({.store = &store, .gameService = &online.gameService(), .queue = &queue});
    GameLanguage::SelectedLanguage(zk::DeviceLanguage::English);
    game.LoadSceneNow("Scene0");

    // Each step waits for what the player would wait for, then touches or types; a touch is
    // down in one frame and up in the next.
    int step = 0;
    const auto touch = [&step](bool ready, float x, float y) {
        if (!ready) return;
        Finger(step % 2 == 0 ? SDL_FINGERDOWN : SDL_FINGERUP, x, y);
        ++step;
    };
    zk::RunOptions options;
    options.seconds = 30;
    options.autoplay = [&step, &touch](zk::Engine& engine) {
        zk::GameService& service = zk::Services::gameService();
        const bool loaded = service.Boards().state == zk::BoardsView::State::Ready;
        if (step < 2) return touch(service.IsSignedIn(), kRatingX, kRatingY);
        if (step < 4) return touch(loaded, kRenameX, kRenameY);
        if (step == 4 && zk::TextEntry::state() == zk::TextEntry::State::Typing) {
            Key(SDLK_BACKSPACE);
            Typed("Zed");
            Key(SDLK_RETURN);
            ++step;
        }
        if (service.PlayerName() == "piloZed") engine.Quit();
    };
    ASSERT_EQ(zk::WindowedBackend().Run(game, options), 0);
    EXPECT_EQ(step, 5) << "the steps the player took";
    EXPECT_EQ(zk::Services::gameService().PlayerName(), "piloZed")
        << "one letter erased, three typed, sent with Enter";
    game.Quit();
}

}  // namespace
}  // namespace window_test
