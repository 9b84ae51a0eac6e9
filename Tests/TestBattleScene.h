#pragma once

#include <string>
#include <string_view>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TextAsset.h"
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
        AddLaterTunes();
        auto& controller =
            *zk::GameObject::FindWithTag("GameController")->GetComponent<OrbitController>();
        controller.waveImport->taLevelText = zk::TextAsset("Waves/" + waveFile);
        LevelSettings::Instance().levelTotalWave = totalWaves;
        zk::GameObject::FindWithTag("Player")->GetComponent<LaunchShoot>()->isPlayState = true;
    }

private:
    // A scene file cannot yet give one object two components of the same type (a second entry
    // sets the first one's fields), so the top bar's tunes after the first are added here.
    static void AddLaterTunes() {
        zk::GameObject& menuBar = *zk::GameObject::Find("MenuBar");
        for (const std::string_view clip : {"Music/Wave2", "Music/Wave3", "Music/Wave4",
                                            "Music/Wave5", "Music/Wave6", "Music/Winner"}) {
            auto& tune = menuBar.AddComponent<zk::AudioSource>();
            tune.setPlayOnAwake(false);
            tune.setClip(std::string(clip));
            tune.setLoop(clip != "Music/Winner");
        }
    }
};
