#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/RecordingAnalytics.h"
#include "Engine/Store/Store.h"
#include "Script/LaunchShoot.h"
#include "Script/LevelSettings.h"
#include "Script/OrbitController.h"
#include "Script/Tags.h"
#include "Script/WaveImport.h"
#include "Tests/TestBattleScene.h"

// The test battle scene (Tests/data/Assets/Scenes/TestBattle.json) run in the headless engine
// with an in-memory store, at 60 frames a second.
class BattleFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    BattleFixture() : engine({.store = &store, .analytics = &analytics}) {
        zk::Assets::SetOverrideDir(ZELVIK_SOURCE_DIR "/Tests/data/Assets");
        store.SetInt("LifeNumber", 5);
    }
    ~BattleFixture() override { zk::Assets::ClearOverrideDir(); }

    void LoadBattle(const std::string& waveFile, int totalWaves) {
        TestBattleScene::Load(engine, waveFile, totalWaves);
    }

    OrbitController& controller() const {
        return *zk::GameObject::FindWithTag("GameController")->GetComponent<OrbitController>();
    }
    LaunchShoot& launchShoot() const {
        return *zk::GameObject::FindWithTag("Player")->GetComponent<LaunchShoot>();
    }
    MenuTop& menuTop() const { return *Object("MenuBar").GetComponent<MenuTop>(); }
    static zk::GameObject& Object(const std::string& path) {
        zk::GameObject* object = zk::GameObject::Find(path);
        if (!object) throw std::runtime_error("no live active object " + path);
        return *object;
    }
    static std::string Text(const std::string& path) { return zk::GetText(Object(path)); }

    // The spawned copies, in spawn order: the battle controller's children.
    std::vector<zk::GameObject*> Ufos() const {
        std::vector<zk::GameObject*> ufos;
        for (zk::Transform* child : controller().transform().children())
            ufos.push_back(&child->gameObject());
        return ufos;
    }
    zk::GameObject& Ufo(std::size_t index) const { return *Ufos().at(index); }
    zk::Vec3 UfoAt(std::size_t index) const { return Ufo(index).transform().position(); }

    // A kill as the hit handling makes it: the UFO goes at the end of the frame and the
    // live-enemy count falls.
    void Kill(zk::GameObject& ufo) {
        zk::Destroy(ufo);
        --controller().enemyCurrent;
    }
    void KillCountedEnemies() {
        for (zk::GameObject* ufo : Ufos()) {
            if (Tags::IsCountedEnemy(ufo->tag()) && !ufo->pendingDestroy()) Kill(*ufo);
        }
    }

    static std::vector<std::string> Errors(const zk::LogCapture& log) {
        std::vector<std::string> errors;
        for (const zk::LogLine& line : log.lines()) {
            if (line.level == zk::LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

    void Frame() { engine.Frame(kFrame); }
    void Advance(float seconds) { engine.Advance(seconds, kFrame); }

    zk::Store store;
    // Keeps the level events for the tests, and off the log.
    zk::RecordingAnalytics analytics;
    zk::Engine engine;
};
