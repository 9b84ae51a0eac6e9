#pragma once

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TextAsset.h"
#include "Engine/Loop/Engine.h"
#include "Script/LaunchShoot.h"
#include "Script/LevelSettings.h"
#include "Script/OrbitController.h"

// The test battle (Tests/data/Assets/Scenes/TestBattle.json), for tests and benchmarks; the
// asset folder must point at Tests/data/Assets.
class TestBattleScene {
public:
    // Loads the battle with this wave file and wave count. The launcher lets play run from the
    // first frame, as its own start will. Nothing has run a frame yet.
    static void Load(zk::Engine& engine, const std::string& waveFile, int totalWaves) {
        engine.LoadSceneNow("TestBattle");
        auto& controller =
            *zk::GameObject::FindWithTag("GameController")->GetComponent<OrbitController>();
        controller.waveImport->taLevelText = zk::TextAsset("Waves/" + waveFile);
        LevelSettings::Instance().levelTotalWave = totalWaves;
        zk::GameObject::FindWithTag("Player")->GetComponent<LaunchShoot>()->isPlayState = true;
    }
};
