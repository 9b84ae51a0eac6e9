#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/FrameProfile.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace zk {

class Store;

// The frame loop. One frame runs, in this order: input → fixed steps (FixedUpdate, physics
// step, trigger calls) → Start of new components → Update → due waiting routines → render →
// end-of-frame removals → a requested scene load.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    World& world() { return world_; }
    PhysicsWorld& physics() { return physics_; }

    // The run's store: flushed on scene loads, pause and quit, ticked each frame, and the one
    // Prefs reads and writes until the engine ends (then the store active before it is back).
    // Not owned.
    void SetStore(Store* store);
    // Called in the render phase; back ends draw the scene here.
    void SetRenderer(std::function<void()> render) { render_ = std::move(render); }

    // Loads a scene at once, outside any frame (the first scene, tests).
    void LoadSceneNow(const std::string& name);
    // Loads a scene at the end of the current frame; the last request of a frame wins.
    void RequestScene(std::string name) { requestedScene_ = std::move(name); }
    const std::string& sceneName() const { return sceneName_; }

    void Frame(float deltaTime);
    // Runs frames of a fixed duration until `seconds` of game time have passed.
    void Advance(float seconds, float frameDuration = 1.0f / 60.0f);

    // The application was sent to the background (true) or came back: components hear it and
    // no frame should be stepped while paused.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Said by a component hearing OnApplicationPause(true) that shows the pause itself (a
    // board over a battle): the back end then shows the world as it stands, without a paused
    // overlay of its own over the game's, and the press that resumes is the game's to read.
    // Every pause starts without it.
    void SetPauseShownByGame() { pauseShownByGame_ = true; }
    bool pauseShownByGame() const { return paused_ && pauseShownByGame_; }
    void Quit();
    bool quitRequested() const { return quit_; }
    // Whether the store holds changes it could not write yet.
    bool hasUnsavedProgress() const;

    const FrameProfile& profile() const { return profile_; }

    static constexpr int kMaxFixedStepsPerFrame = 8;

private:
    void RunFixedSteps(float deltaTime);
    void LoadScene(const std::string& name);

    // First, so that the world, the physics and everything the run's components touch are
    // undone before the run's state goes.
    RunState run_;
    World world_;
    PhysicsWorld physics_;
    Store* store_ = nullptr;
    // The store active before this engine's first SetStore, put back when it ends.
    std::optional<Store*> previousStore_;
    std::function<void()> render_;
    std::optional<std::string> requestedScene_;
    std::string sceneName_;
    double fixedAccumulator_ = 0.0;
    bool paused_ = false;
    bool pauseShownByGame_ = false;
    bool quit_ = false;
    FrameProfile profile_;
};

// The scene-change call game code uses.
class SceneManager {
public:
    static void LoadScene(std::string name) { Engine::Current().RequestScene(std::move(name)); }
    static const std::string& activeSceneName() { return Engine::Current().sceneName(); }
};

}  // namespace zk
