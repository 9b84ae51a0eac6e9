// The wave file reader, as the battle set-up calls it: the input is a planet's wave file, read
// by the test battle's WaveImport with the test templates. One template field is left unset, as
// a scene may leave it. Reading either fills the tables with set, finite entries or stops with
// an error naming the file and line.

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Store.h"
#include "Script/OrbitController.h"
#include "Script/WaveOrbit.h"
#include "Tests/fuzz/FuzzFolder.h"
#include "Tests/fuzz/FuzzInput.h"

namespace {

constexpr float kGoalX = 0.5f;
constexpr float kGoalY = -4.0f;

// The test battle, loaded once: reading a wave file changes only the wave tables. Its
// components read the store when they wake.
struct Battle {
    FuzzFolder folder{"zelvik-fuzz-waves"};
    zk::Store store;
    zk::Engine engine{{.store = &store}};
    OrbitController* controller = nullptr;
    WaveImport* waveImport = nullptr;

    Battle() {
        zk::Log::SetEcho(false);
        zk::Assets::SetSearchDirs(
            {folder.path(), ZELVIK_SOURCE_DIR "/Tests/data/Assets", ZELVIK_SOURCE_DIR "/Assets"});
        engine.LoadSceneNow("TestBattle");
        controller = zk::GameObject::FindWithTag("GameController")->GetComponent<OrbitController>();
        controller->pfTrap = {};
        waveImport = controller->waveImport.get();
        waveImport->taLevelText = zk::TextAsset("Waves/Fuzz.txt");
    }
};

void CheckTables() {
    for (const auto& [wave, entries] : WaveOrbit::OrbitWaves()) {
        for (const OrbitLocation& entry : entries) {
            FuzzCheck(entry.waveNumber == wave, "entries are filed under their wave");
            FuzzCheck(static_cast<bool>(entry.preFab), "every entry has its template");
            for (float value : {entry.xFromPos, entry.yFromPos, entry.xToPos, entry.yToPos,
                                entry.speedMove, entry.orbitPosition}) {
                FuzzCheck(std::isfinite(value), "numbers are finite");
            }
            const bool toGoal = entry.xFinalPos == kGoalX && entry.yFinalPos == kGoalY;
            const bool toOrigin = entry.xFinalPos == 0.0f && entry.yFinalPos == 0.0f;
            FuzzCheck(toGoal || toOrigin, "the final point is the goal or the origin");
        }
    }
    for (const auto& [wave, friends] : WaveOrbit::WaveFriends()) {
        FuzzCheck(friends > 0 && WaveOrbit::OrbitWaves().contains(wave), "friends have waves");
    }
    for (const auto& [wave, tag] : WaveOrbit::EnemyBoss()) {
        FuzzCheck(WaveOrbit::OrbitWaves().contains(wave), "bosses have waves");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Battle battle;
    battle.folder.Empty();
    battle.folder.Write("Waves/Fuzz.txt", FuzzText(data, size));
    try {
        battle.waveImport->PopulateWaves(kGoalX, kGoalY);
    } catch (const std::runtime_error& e) {
        FuzzCheck(std::string(e.what()).starts_with("Waves/Fuzz.txt:"), "errors name the file");
    }
    CheckTables();
    return 0;
}
