#include "Script/HelperGeneral.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Script/LeaderboardIds.h"

ZK_REGISTER_COMPONENT(HelperGeneral);

const std::string& HelperGeneral::leaderB(int planet) {
    return LeaderboardIds::Get().leaderB(planet);
}

HelperGeneral& HelperGeneral::Instance() {
    if (!instance_) throw zk::NullReference("no HelperGeneral is registered");
    return *instance_;
}

// A component can go without OnDestroy (its world torn down at once), so the registration is
// withdrawn here rather than there.
HelperGeneral::~HelperGeneral() {
    if (instance_ == this) instance_ = nullptr;
}

void HelperGeneral::Awake() {
    if (instance_) zk::Log::Error("Multiple instances!");
    instance_ = this;
}

int HelperGeneral::GetTotalFriend(int currentLevel) {
    if (currentLevel >= 1 && currentLevel <= totalLevel) {
        levelTotalFriend = kPlanetFriends[static_cast<std::size_t>(currentLevel - 1)];
    } else if (currentLevel == -1) {
        levelTotalFriend = level_1Friend;
    }
    return levelTotalFriend;
}

void HelperGeneral::posHide(zk::GameObject& object) const {
    object.transform().setPosition({-50.0f, 0.0f, 0.0f});
}

zk::Vec3 HelperGeneral::posGapToCorner() {
    constexpr float kDepth = 10.0f;
    constexpr float kMargin = 0.6f;
    const zk::Camera& camera = zk::Camera::main();
    const int width = zk::Screen::width();
    const int height = zk::Screen::height();
    const zk::Vec3 centre = camera.ScreenToWorldPoint(
        {static_cast<float>(width / 2), static_cast<float>(height / 2), kDepth});
    const zk::Vec3 corner =
        camera.ScreenToWorldPoint({static_cast<float>(width), static_cast<float>(height), kDepth});
    return {corner.x - centre.x - kMargin, corner.y - centre.y - kMargin, centre.z};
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
