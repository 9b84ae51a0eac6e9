#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Store/Store.h"

namespace {

// Screens write some keys every frame, mostly with the value they already hold.
void BM_SetUnchangedInt(benchmark::State& state) {
    zk::Store store;
    store.SetInt("GameScore_3", 7);
    for (auto _ : state) {
        store.SetInt("GameScore_3", 7);
    }
}
BENCHMARK(BM_SetUnchangedInt);

void BM_SetChangedText(benchmark::State& state) {
    zk::Store store;
    int i = 0;
    for (auto _ : state) {
        store.SetString("lifeTimer", (++i % 2) != 0 ? "-8584035796854775808" : "");
    }
}
BENCHMARK(BM_SetChangedText);

// A flush runs on the main thread, so its cost is a frame hitch: a store the game's size (about
// 40 keys), written with both syncs.
void BM_FlushGameSizedStore(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zelvik-store-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    zk::Log::SetEcho(false);
    {
        zk::Store store(folder / "prefs.json");
        for (int level = -1; level <= 12; ++level) {
            store.SetInt("BestGameScore_" + std::to_string(level), level * 3);
            store.SetInt("ContinueNumber" + std::to_string(level), 1);
        }
        store.SetString("Localizer_defLang", "ChineseTraditional");
        int score = 0;
        for (auto _ : state) {
            store.SetInt("GameScore_3", ++score);
            if (!store.Flush()) {
                state.SkipWithError("flush failed");
                break;
            }
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushGameSizedStore)->Unit(benchmark::kMillisecond);

}  // namespace
