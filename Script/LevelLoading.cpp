/*
 * Reads the stored level number once when the screen starts and loads the scene it names 0.1
 * seconds later, so a caller must store the number before opening this screen.
 */
#include "Script/LevelLoading.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Prefs.h"
#include "Script/StoredKeys.h"

ZK_REGISTER_COMPONENT(LevelLoading);

void LevelLoading::Start() {
    levelNumber = zk::Prefs::GetInt(StoredKeys::LevelNumber);
    DelaySceneLoad(kDelaySeconds);
}

void LevelLoading::DelaySceneLoad(float sec) {
    StartRoutine(sec, [this] { zk::SceneManager::LoadScene(SceneNameFor(levelNumber)); });
}

std::string LevelLoading::SceneNameFor(int levelNumber) {
    if (levelNumber == -1) return "Scene_1";
    return "Scene" + std::to_string(levelNumber);
}
