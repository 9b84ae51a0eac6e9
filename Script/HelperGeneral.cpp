#include "Script/HelperGeneral.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Script/LeaderboardIds.h"
#include "Script/ScreenView.h"

ZK_REGISTER_COMPONENT(HelperGeneral);

const std::string& HelperGeneral::leaderB(int planet) {
    return LeaderboardIds::Get().leaderB(planet);
}

int HelperGeneral::GetTotalFriend(int currentLevel) {
    // Level 1 reads index 0, giving 15, and -1 gives 7. Any other number, such as 0 or 13, falls
    // through to the stored answer, which is 0 before the first valid call.
    if (currentLevel >= 1 && currentLevel <= totalLevel) {
        levelTotalFriend = kPlanetFriends[static_cast<std::size_t>(currentLevel - 1)];
    } else if (currentLevel == -1) {
        levelTotalFriend = level_1Friend;
    }
    return levelTotalFriend;
}

// Switched off rather than moved away: a screen of another shape shows more of the world than
// the play area, and nothing hidden may turn up at its sides.
void HelperGeneral::posHide(zk::GameObject& object) const { object.SetActive(false); }

zk::Vec3 HelperGeneral::posGapToCorner() {
    constexpr float kMargin = 0.6f;
    const ScreenView view = ScreenView::Main();
    // Half sizes of 5 and 9 give x 4.4 and y 8.4.
    return {view.halfWidth - kMargin, view.halfHeight - kMargin, view.centre.z};
}

// Both routines leave an object that has gone in the meantime alone: there is nothing left to
// remove or switch.
WaitingRoutine HelperGeneral::showAndDestroy(zk::ObjectRef object, float sec) {
    return {sec, [object] {
                if (zk::GameObject* target = object.get()) zk::Destroy(*target);
            }};
}

WaitingRoutine HelperGeneral::setActiveOnOff(zk::ObjectRef object, bool OnOff, float sec) {
    return {sec, [object, OnOff] {
                if (zk::GameObject* target = object.get()) target->SetActive(OnOff);
            }};
}
