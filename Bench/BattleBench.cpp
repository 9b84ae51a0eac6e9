// Battle benchmarks, in the headless engine.
//
// BM_BattleFrame: the test battle (Tests/data/Assets/Scenes/TestBattle.json) with
// Waves/Bench72.txt, six waves of 12 UFOs. After the set-up has spawned wave 1, waves 2 to 6
// are spawned too, and 3 s of frames let every UFO fly in and settle into its pattern (circling,
// swinging or still). One iteration is one whole engine frame of 1/60 s: the battle
// controller's step (72 movement records, wave-start checks, boss check, checkpoint label) plus
// the 72 GroupMovement turns, with the engine's input, fixed-step and routine phases around them.
// BM_BattleControllerStep times the controller's step alone on the same battle. Both hold the
// countdown full on every iteration (one float store): a run lasts hours of game time, and a
// battle whose time ran out steps in a fraction of a battle in play. A run that ends anyway
// fails with an error instead of reporting the cheaper figure.
//
// BM_ReadWaveFile: a 1,000-line wave file (six waves, every movement kind, a friend in every
// tenth line, lines to the goal) written to a scratch asset folder, then read through
// WaveImport::PopulateWaves from the file on each iteration: the asset read, the line split,
// the number parsing and the filling of the three tables.
//
// Run: bench_BattleBench (Release or RelWithDebInfo build). The goal for the frame is below
// 50 µs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Services/AnalyticsSink.h"
#include "Engine/Store/Store.h"
#include "Script/MenuTop.h"
#include "Script/OrbitController.h"
#include "Script/WaveImport.h"
#include "Script/WaveOrbit.h"
#include "Tests/TestBattleScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFullTime = 180.0f;

class QuietAnalytics : public zk::AnalyticsSink {
public:
    void Send(std::string_view, const std::string&, const std::map<std::string, int>&) override {}
};

// A battle with all six waves in the sky and settled.
class FullSky {
public:
    FullSky() {
        zk::Assets::SetOverrideDir(ZELVIK_SOURCE_DIR "/Tests/data/Assets");
        store_.SetInt("LifeNumber", 5);
        TestBattleScene::Load(engine_, "Bench72.txt", 6);
        engine_.Frame(kFrame);
        for (int wave = 2; wave <= 6; ++wave)
            controller().SpawnSpaceship(WaveOrbit::OrbitWaves()[wave]);
        engine_.Advance(3.0f, kFrame);
    }
    ~FullSky() { zk::Assets::ClearOverrideDir(); }

    zk::Engine& engine() { return engine_; }
    OrbitController& controller() {
        return *zk::GameObject::FindWithTag("GameController")->GetComponent<OrbitController>();
    }
    bool InPlay() { return !controller().isGameOverState && !controller().isCompleteState; }

private:
    QuietAnalytics sink_;
    zk::Store store_;
    zk::Engine engine_{{.store = &store_, .analytics = &sink_}};
};

void BM_BattleFrame(benchmark::State& state) {
    FullSky sky;
    if (sky.controller().transform().children().size() != 72) {
        state.SkipWithError("expected 72 UFOs in the sky");
        return;
    }
    MenuTop& topBar = *sky.controller().menuBar->GetComponent<MenuTop>();
    for (auto _ : state) {
        topBar.Timer = kFullTime;
        sky.engine().Frame(kFrame);
    }
    if (!sky.InPlay()) state.SkipWithError("the battle ended during the run");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleControllerStep(benchmark::State& state) {
    FullSky sky;
    OrbitController& controller = sky.controller();
    MenuTop& topBar = *controller.menuBar->GetComponent<MenuTop>();
    for (auto _ : state) {
        topBar.Timer = kFullTime;
        controller.Update();
    }
    if (!sky.InPlay()) state.SkipWithError("the battle ended during the run");
}
BENCHMARK(BM_BattleControllerStep)->Unit(benchmark::kMicrosecond);

std::string ThousandLines() {
    static constexpr const char* kKinds[] = {"rotate", "moveX", "moveY", "idle"};
    std::string text;
    for (int line = 0; line < 1000; ++line) {
        const int wave = 1 + line * 6 / 1000;
        const bool friendLine = line % 10 == 0;
        text += std::string(friendLine ? "pfFriend" : "pfEnemy") + "," + std::to_string(wave) +
                ",-6.25,3.5," + std::to_string(line % 7) + ".125,2.75,4," + kKinds[line % 4] +
                ",0.5,-1," + (friendLine ? "x,y" : "0,0") + "\n";
    }
    return text;
}

void BM_ReadWaveFile(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "zelvik-bench-waves";
    std::filesystem::create_directories(folder / "Waves");
    std::ofstream(folder / "Waves" / "Bench1000.txt") << ThousandLines();
    FullSky sky;
    zk::Assets::SetOverrideDir(folder);
    const OrbitController& controller = sky.controller();
    auto& import = *controller.GetComponent<WaveImport>();
    import.taLevelText = zk::TextAsset("Waves/Bench1000.txt");
    for (auto _ : state) import.PopulateWaves(0.0f, -4.0f);
    std::size_t entries = 0;
    for (const auto& [wave, list] : WaveOrbit::OrbitWaves()) entries += list.size();
    if (entries != 1000) state.SkipWithError("expected 1,000 entries");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadWaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace
