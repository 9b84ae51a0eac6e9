#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/OnlineServices.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Services/LocalAdvertising.h"
#include "Engine/Services/LocalGameService.h"
#include "Engine/Services/ServiceQueue.h"
#include "Engine/Store/Store.h"
#include "Tests/Engine/TempFolder.h"

namespace zk {
class GameObject;
}

// The game's real scenes driven headless: an in-memory store, the local game service and advert
// stand-in, and a device clock the test moves by hand (on a zone two hours east of UTC, so that
// local and UTC time differ). The language starts as English.
class FrontEndScenario : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    FrontEndScenario();
    ~FrontEndScenario() override;
    // Every scenario runs without an error line unless it says it expects them.
    void TearDown() override;
    void ExpectErrors() { errorsExpected_ = true; }

    void Open(const std::string& scene) { engine.LoadSceneNow(scene); }
    void Step(int frames = 1);
    void Wait(float seconds) { engine.Advance(seconds, kFrame); }
    const std::string& Scene() const { return engine.sceneName(); }

    // Presses and releases the first finger on the object (a world control or an interface
    // element), one frame each.
    void Tap(const std::string& path);
    // A tap as quick as a finger makes it: pressed and released before one frame.
    void QuickTap(const std::string& path);
    // The first finger goes down on the object and stays there.
    void Press(const std::string& path);
    void Release();

    // Moves the device's wall clock; the game's clock does not move.
    void MoveClock(double seconds);
    std::int64_t LocalNow() const;
    // The game service's player says no to every sign-in.
    void PlaySignedOut();
    // A new game service, reading the leaderboards file afresh (a test may have planted one).
    void RestartGameService();
    // From now on the game service is the zelvik-server at `url`, keeping its files in
    // `dataDir`, as in a run that plays online.
    void PlayOnline(const std::string& url, const std::filesystem::path& dataDir);
    std::filesystem::path LeaderboardsFile() const { return folder / "leaderboards.json"; }

    // A live object by its path, switched on or off.
    static zk::GameObject& Object(const std::string& path);
    static std::string TextOf(const std::string& path);
    static zk::Vec3 PositionOf(const std::string& path);
    // Switched on and inside the play area.
    static bool InView(const std::string& path);
    // The frame as the headless screenshot draws it: 1080 x 1920 ARGB pixels, top row first.
    // With a file name, it is also written there as a PNG (to look at when a test fails).
    std::vector<std::uint32_t> Picture(const std::string& png = "");
    // The frame with every root object but the camera and the background switched off, which
    // are switched on again afterwards.
    std::vector<std::uint32_t> BackgroundPicture();

    // Where the services post: made before them and gone after them, with whatever notices the
    // scenario left waiting.
    zk::ServiceQueue queue;
    TempFolder folder;
    zk::Store store;
    std::unique_ptr<zk::LocalGameService> gameService;
    std::optional<OnlineServices> online;
    zk::LocalAdvertising advertising;
    zk::LogCapture log;
    zk::Engine engine;

private:
    static zk::Vec2 ScreenPointOf(const zk::GameObject& object);
    void InstallGameService(bool playSignedOut);

    std::int64_t utcTicks_;
    bool errorsExpected_ = false;
};
