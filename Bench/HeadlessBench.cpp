#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Input/ReplayFile.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/HeadlessBackend.h"

namespace {

// A replay of taps every 0.1 s: a press and, a frame later, its release.
std::string TapReplay(int taps) {
    std::string text = "# taps across the screen\n";
    for (int i = 0; i < taps; ++i) {
        const std::string x = std::to_string(100 + (i * 37) % 880);
        const std::string y = std::to_string(200 + (i * 53) % 1500);
        text += std::to_string(i * 0.1) + " down " + x + " " + y + "\n";
        text += std::to_string(i * 0.1 + 0.02) + " up " + x + " " + y + "\n";
    }
    return text;
}

// What the headless loop itself costs per frame: an empty scene, a replay feeding taps.
void BM_HeadlessFramesEmptyScene(benchmark::State& state) {
    zk::Log::SetEcho(false);
    zk::RunOptions options;
    options.fixedDt = 0.02f;
    options.replay = zk::ReplayFile::Parse(TapReplay(100), "bench");
    zk::HeadlessBackend backend;
    for (auto _ : state) {
        zk::Engine engine;
        options.seconds = 10.0;  // 500 frames
        if (backend.Run(engine, options) != 0) return state.SkipWithError("the run failed");
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_HeadlessFramesEmptyScene);

// Ten seconds of the demonstration scene at 60 frames a second, as scenario tests run them.
void BM_HeadlessFramesDemoScene(benchmark::State& state) {
    zk::Log::SetEcho(false);
    zk::RunOptions options;
    options.seconds = 10.0;
    zk::HeadlessBackend backend;
    for (auto _ : state) {
        zk::Engine engine;
        engine.LoadSceneNow("Demo");
        if (backend.Run(engine, options) != 0 || engine.sceneName() != "Demo")
            return state.SkipWithError("the demonstration scene did not run its ten seconds");
    }
    state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_HeadlessFramesDemoScene)->Unit(benchmark::kMillisecond);

void BM_ReplayParse(benchmark::State& state) {
    const std::string text = TapReplay(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(zk::ReplayFile::Parse(text, "bench"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_ReplayParse)->Arg(5000);

}  // namespace
