/*
 * Drives the game one frame at a time and carries the run's wider events, scene changes, pause and
 * quit, to its components and its store. The constructor registers the engine in the run's state,
 * where Current finds it, and passes the systems to their static access points. Frame then runs
 * its phases in a fixed order, timing them into the profile, and moves the clocks on last. The
 * store is flushed before a scene load, but after the components have heard of a pause or quit.
 */
#include "Engine/Loop/Engine.h"

#include <chrono>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneLoader.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/TextEntry.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Services/ServiceQueue.h"
#include "Engine/Services/Services.h"
#include "Engine/Store/Store.h"

namespace zk {

namespace {

// The run's engine, which Engine::Current() finds.
struct RunningEngine {
    Engine* engine = nullptr;
};

using Clock = std::chrono::steady_clock;

// Adds the wall-clock duration of one phase to a profile entry.
class PhaseTimer {
public:
    // Adds to the entry instead of setting it, so that several physics steps in one frame sum up;
    // Frame clears the profile first.
    explicit PhaseTimer(double& into) : into_(into), begin_(Clock::now()) {}
    ~PhaseTimer() {
        into_ += std::chrono::duration<double, std::milli>(Clock::now() - begin_).count();
    }

private:
    double& into_;
    Clock::time_point begin_;
};

// Gives each system to the static calls that reach it, for the current run.
void HandOut(const RunSystems& systems) {
    Store::SetActive(systems.store);
    Services::SetGameService(systems.gameService);
    Services::SetAdvertising(systems.advertising);
    Analytics::SetSink(systems.analytics);
    if (systems.queue) ServiceQueue::SetMain(systems.queue);
}

}  // namespace

Engine::Engine(const RunSystems& systems) {
    run_.part<RunningEngine>().engine = this;
    HandOut(systems);
}

Engine::~Engine() = default;

Engine& Engine::Current() {
    Engine* engine = CurrentOrNull();
    if (!engine) throw std::logic_error("no engine is running");
    return *engine;
}

Engine* Engine::CurrentOrNull() {
    RunState* run = RunState::CurrentOrNull();
    return run ? run->part<RunningEngine>().engine : nullptr;
}

void Engine::Frame(float deltaTime) {
    const auto frameBegin = Clock::now();
    profile_ = {};
    Time::Clock& clock = Time::clock();
    ++clock.frame;
    // Everything timed by the game follows the scaled duration; the run's clock does not.
    const float gameDelta = deltaTime * clock.timeScale;
    // With a time scale of 0.5, a 0.02 s frame gives delta 0.01 and unscaledDelta 0.02.
    clock.delta = gameDelta;
    clock.unscaledDelta = deltaTime;
    {
        PhaseTimer t(profile_.input);
        Input::BeginFrame();
        Keyboard::BeginFrame();
        TextEntry::BeginFrame();
    }
    {
        PhaseTimer t(profile_.fixedSteps);
        RunFixedSteps(gameDelta);
    }
    {
        PhaseTimer t(profile_.start);
        world_.StartPending(clock.frame);
    }
    {
        PhaseTimer t(profile_.update);
        world_.ForEachRunningComponent(
            [](Component& c) { World::Guard(c, "Update", [](Component& x) { x.Update(); }); });
    }
    {
        PhaseTimer t(profile_.routines);
        world_.routines().RunDue(clock.game);
        // Service completions (adverts, game service) reach the game here, on the main loop,
        // timed with the routines; the queue's clock follows game time.
        ServiceQueue::Main().Pump(gameDelta);
    }
    if (render_) {
        PhaseTimer t(profile_.render);
        render_();
    }
    {
        PhaseTimer t(profile_.removals);
        world_.FlushDestroyed();
        if (Store* store = Store::Active()) store->Tick(Clock::now());
    }
    if (requestedScene_) {
        PhaseTimer t(profile_.sceneLoad);
        // The request is taken and cleared before loading, so one made during the load is kept for
        // the next frame's end, and a failed load is not tried again.
        const std::string name = std::move(*requestedScene_);
        requestedScene_.reset();
        try {
            LoadScene(name);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    // Moved on last, so that the phases above see the time at which the frame began.
    clock.now += deltaTime;
    clock.game += gameDelta;
    profile_.total = std::chrono::duration<double, std::milli>(Clock::now() - frameBegin).count();
}

void Engine::RunFixedSteps(float deltaTime) {
    constexpr double kStep = Time::kFixedDeltaTime;
    // Frame time is saved up and spent in whole steps: with a 0.02 s step, a 0.05 s frame runs two
    // and leaves about 0.01 s for the next.
    fixedAccumulator_ += deltaTime;
    int steps = 0;
    // A hair of tolerance keeps 0.02 s frames from skipping a step to rounding.
    while (fixedAccumulator_ >= kStep * (1.0 - 1e-6) && steps < kMaxFixedStepsPerFrame) {
        world_.ForEachRunningComponent([](Component& c) {
            World::Guard(c, "FixedUpdate", [](Component& x) { x.FixedUpdate(); });
        });
        {
            PhaseTimer t(profile_.physics);
            physics_.Step(static_cast<float>(kStep));
        }
        // Delivered after each step, so the next FixedUpdate already sees what the contacts
        // changed.
        physics_.DeliverContacts();
        fixedAccumulator_ -= kStep;
        ++steps;
    }
    // After a long stall the simulation drops the backlog instead of spiralling.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;
    profile_.fixedStepCount = steps;
}

void Engine::Advance(float seconds, float frameDuration) {
    // The end is pulled in by a thousandth of a frame, so that rounding in the summed time does
    // not add an extra frame.
    const double end = Time::timeExact() + seconds - frameDuration * 1e-3;
    while (Time::timeExact() < end && !quit_) Frame(frameDuration);
}

void Engine::LoadSceneNow(const std::string& name) { LoadScene(name); }

void Engine::LoadScene(const std::string& name) {
    if (Store* store = Store::Active()) store->Flush();
    SceneLoader::Load(world_, name);
    sceneName_ = name;
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Cleared before the broadcast, because a component may set it while hearing of the pause.
    pauseShownByGame_ = false;
    world_.Broadcast("OnApplicationPause",
                     [paused](Component& c) { c.OnApplicationPause(paused); });
    if (Store* store = Store::Active()) store->Flush();
}

bool Engine::hasUnsavedProgress() const {
    const Store* store = Store::Active();
    return store && store->hasUnwrittenChanges();
}

void Engine::Quit() {
    if (quit_) return;
    // Set before the broadcast, so a component that calls Quit again from its handler returns at
    // once.
    quit_ = true;
    world_.Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    if (Store* store = Store::Active()) store->Flush();
}

}  // namespace zk
