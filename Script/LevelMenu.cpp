/*
 * Fills the home screen's planet list from stored preferences and turns a tap on an entry into a
 * scene change. Awake seeds the lives, then Start scrolls the list, writes the texts and attaches
 * the tap handlers. The chosen planet reaches the level screen only through the stored
 * LevelNumber.
 */
#include "Script/LevelMenu.h"

#include <cstdio>
#include <string>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Text.h"
#include "Engine/Store/Prefs.h"
#include "Script/ButtonClick.h"
#include "Script/SceneNames.h"
#include "Script/StoredKeys.h"
#include "Script/TextFormat.h"
#include "TranslationImporter/GameLanguage.h"

ZK_REGISTER_COMPONENT(LevelMenu);

namespace {

// Pads with a leading zero, so 3 gives "03" and 12 stays "12".
std::string TwoDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

}  // namespace

void LevelMenu::VisitFields(zk::FieldVisitor& v) {
    v.Field("pos", pos);
    v.Field("forContentPosition", forContentPosition);
    for (int k = 1; k <= kPlanets; ++k) {
        const auto entry = static_cast<std::size_t>(k - 1);
        v.Field("levelButton" + std::to_string(k), levelButton[entry]);
        v.Field("levelNumber" + std::to_string(k), levelNumber[entry]);
        v.Field("scoreText" + TwoDigits(k), scoreText[entry]);
    }
}

void LevelMenu::Awake() {
    // InitialLife marks the lives as handed out; without it each visit would refill spent lives.
    if (zk::Prefs::GetInt(StoredKeys::InitialLife) != 0) return;
    zk::Prefs::SetInt(StoredKeys::LifeNumber, HelperGeneral::lifeNumber);
    zk::Prefs::SetInt(StoredKeys::InitialLife, 1);
}

// Every caption is set here, planet 11's included, so that all of them follow the language.
void LevelMenu::Start() {
    const int played = zk::Prefs::GetInt(StoredKeys::LevelPlayed);
    // Planet 1 gives 0, planet 7 gives 0.5 and planet 12 gives 11/12, short of the top.
    pos = static_cast<float>(played - 1) * (1.0f / static_cast<float>(kPlanets));
    forContentPosition->setNormalizedPosition(pos);
    const std::string caption = GameLanguage::LocalizedText("Planet {0}");
    HelperGeneral& helper = HelperGeneral::Instance();
    for (int k = 1; k <= kPlanets; ++k) {
        const auto entry = static_cast<std::size_t>(k - 1);
        // The handler copies k, so each button keeps its own planet after the loop moves on.
        levelButton[entry]->onClick.AddListener([this, k] {
            ButtonClick::Play();
            gotoLevel(k);
        });
        zk::SetText(*scoreText[entry],
                    std::to_string(zk::Prefs::GetInt(StoredKeys::BestGameScore(k))) + " / " +
                        std::to_string(helper.GetTotalFriend(k)));
        zk::SetText(*levelNumber[entry], TextFormat::Format(caption, {std::to_string(k)}));
    }
}

void LevelMenu::gotoLevel(int level) {
    // Stored before the load because LevelStart reads it when it starts.
    zk::Prefs::SetInt(StoredKeys::LevelNumber, level);
    zk::SceneManager::LoadScene(std::string(SceneNames::Level));
}
