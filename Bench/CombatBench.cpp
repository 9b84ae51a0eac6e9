// Combat benchmarks, in the headless engine on the test battle (Tests/data/Assets/Scenes/
// TestBattle.json) at fixed frames of 1/60 s, the way `zelvik --headless` runs.
//
// BM_AutoplayedBattle: one iteration is a whole battle of Waves/Combat6.txt (six waves, 29 UFOs
// of every kind but the blocking trap, 11 friends) played by the built-in autoplayer from the
// first frame until the scene "Level" is requested: the waves, the level-complete ceremony and
// the autoplayer's touch on "Finish". Each frame is the autoplayer's step (the one the game
// hands --autoplay) followed by Engine::Frame, as in the headless back end. The scene load before
// each battle is not timed. Reported as simulated seconds per wall-clock second
// (sim_s_per_wall_s); the goal is at least 500, a battle 500 times faster than real time.
//
// BM_HeavyFrame: the six waves of Waves/Bench72.txt (72 UFOs) spawned together and settled
// into their patterns for 3 s, made too tough to shoot down, and 300 bullets in flight among
// them. Before each frame, untimed, bullets are fired from the launcher at random points of the
// screen until 300 are in flight again (bullets go when they hit or after their 0.7 s); 60
// frames of that come first, so that the bullets are spread along their flights as in play.
// One iteration is one engine frame: bullet motion and contacts in the physics step, the hit
// handling, the controller's step with 72 movement records, 72 pattern turns, the top bar, and
// the removals. physics_us is the part of the frame spent in the physics steps (Box2D and the
// bodies' sync), from the engine's frame profile. The goal is below 0.5 ms. The battle's
// countdown is held full before each frame, untimed, as a long run outlasts its 180 s; a battle
// that ends anyway fails with an error instead of measuring the screen that follows.
//
// Run: bench_CombatBench (Release or RelWithDebInfo build).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Services/AnalyticsSink.h"
#include "Engine/Store/Store.h"
#include "Script/Autoplayer.h"
#include "Script/BulletDamage.h"
#include "Script/BulletShot.h"
#include "Script/LaunchBullet.h"
#include "Script/MenuTop.h"
#include "Script/OrbitController.h"
#include "Script/WaveOrbit.h"
#include "Tests/TestBattleScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBattleLimit = 180.0f;
constexpr std::size_t kBulletsInFlight = 300;
constexpr float kFullTime = 180.0f;

class QuietAnalytics : public zk::AnalyticsSink {
public:
    void Send(std::string_view, const std::string&, const std::map<std::string, int>&) override {}
};

// The test battle with its own store and engine, as a fresh run of the game has them.
class Battle {
public:
    explicit Battle(const std::string& waveFile, int waves) {
        zk::Assets::SetOverrideDir(ZELVIK_SOURCE_DIR "/Tests/data/Assets");
        store_.SetInt("LifeNumber", 5);
        store_.SetInt("LevelNumber", 3);
        TestBattleScene::Load(engine_, waveFile, waves);
    }
    ~Battle() { zk::Assets::ClearOverrideDir(); }
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    zk::Engine& engine() { return engine_; }
    zk::Store& store() { return store_; }
    static OrbitController& controller() {
        return *zk::GameObject::FindWithTag("GameController")->GetComponent<OrbitController>();
    }

private:
    QuietAnalytics sink_;
    zk::Store store_;
    zk::Engine engine_{{.store = &store_, .analytics = &sink_}};
};

void BM_AutoplayedBattle(benchmark::State& state) {
    const auto autoplay = Autoplayer::RunStep();
    double simulated = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Battle battle("Combat6.txt", 6);
            state.ResumeTiming();
            float seconds = 0.0f;
            while (battle.engine().sceneName() == "TestBattle" && seconds < kBattleLimit) {
                autoplay(battle.engine());
                battle.engine().Frame(kFrame);
                seconds += kFrame;
            }
            state.PauseTiming();
            if (battle.store().GetString("GameState") != "COMPLETED") {
                state.SkipWithError("the autoplayer did not complete the battle");
                break;
            }
            simulated += seconds;
        }
        state.ResumeTiming();
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["battle_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayedBattle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The six waves in the sky, settled, with every UFO made too tough to shoot down.
class CrowdedSky : public Battle {
public:
    CrowdedSky() : Battle("Bench72.txt", 6) {
        engine().Frame(kFrame);
        for (int wave = 2; wave <= 6; ++wave)
            controller().SpawnSpaceship(WaveOrbit::OrbitWaves()[wave]);
        engine().Advance(3.0f, kFrame);
        for (zk::Transform* ufo : controller().transform().children())
            ufo->gameObject().GetComponent<BulletDamage>()->hp = 1'000'000;
        launcher_ = zk::GameObject::FindWithTag("Player")->GetComponent<LaunchBullet>();
    }

    std::size_t ufos() const { return controller().transform().children().size(); }
    bool InPlay() const { return !controller().isGameOverState && !controller().isCompleteState; }
    void HoldTheCountdown() { controller().menuBar->GetComponent<MenuTop>()->Timer = kFullTime; }
    std::size_t BulletsInFlight() const {
        std::size_t bullets = 0;
        for (const zk::GameObject* object : zk::World::Current().liveObjects()) {
            if (!object->pendingDestroy() && object->GetComponent<BulletShot>()) ++bullets;
        }
        return bullets;
    }
    void TopUpBullets() {
        std::uniform_real_distribution<float> x(-5.0f, 5.0f);
        std::uniform_real_distribution<float> y(-3.0f, 9.0f);
        const zk::Vec3 muzzle = launcher_->transform().position();
        for (std::size_t n = BulletsInFlight(); n < kBulletsInFlight; ++n)
            launcher_->Attack({x(random_), y(random_), 0.0f}, muzzle);
    }

private:
    LaunchBullet* launcher_;
    std::mt19937 random_{20240611};
};

void BM_HeavyFrame(benchmark::State& state) {
    CrowdedSky sky;
    if (sky.ufos() != 72) {
        state.SkipWithError("expected 72 UFOs in the sky");
        return;
    }
    for (int frame = 0; frame < 60; ++frame) {
        sky.TopUpBullets();
        sky.engine().Frame(kFrame);
    }
    double physicsMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        sky.HoldTheCountdown();
        sky.TopUpBullets();
        state.ResumeTiming();
        sky.engine().Frame(kFrame);
        physicsMs += sky.engine().profile().physics;
    }
    state.counters["physics_us"] =
        benchmark::Counter(physicsMs * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["bullets"] = static_cast<double>(kBulletsInFlight);
    state.counters["ufos"] = static_cast<double>(sky.ufos());
    if (!sky.InPlay()) state.SkipWithError("the battle ended during the run");
    if (sky.ufos() != 72) state.SkipWithError("UFOs were shot down during the run");
}
BENCHMARK(BM_HeavyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
