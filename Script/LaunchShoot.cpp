#include "Script/LaunchShoot.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Camera.h"
#include "Script/BattlePause.h"
#include "Script/LaunchBullet.h"
#include "Script/RequiredComponent.h"

ZK_REGISTER_COMPONENT(LaunchShoot);

void LaunchShoot::Start() {
    isPlayState = true;
    const auto& children = transform().children();
    if (!children.empty()) pfLauncherDirection = &children.front()->gameObject();
}

// Only the moment of pressing fires: holding or releasing the finger fires nothing.
void LaunchShoot::Update() {
    if (BattlePause::HoldsFire()) return;
    if (!isPlayState || !zk::Input::GetMouseButtonDown(0)) return;
    if (zk::Animator* launcherAnim = LauncherAnim()) launcherAnim->SetTrigger("launchedBullet");
    ShootNow();
}

void LaunchShoot::ShootNow() {
    const zk::Vec2 pointer = zk::Input::mousePosition();
    const zk::Vec3 target = zk::Camera::main().ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    RequiredComponent<LaunchBullet>(gameObject()).Attack(target, transform().position());
}

// A launcher drawn without a launch animation still fires.
zk::Animator* LaunchShoot::LauncherAnim() const {
    zk::GameObject* direction = pfLauncherDirection.get();
    return direction ? direction->GetComponent<zk::Animator>() : nullptr;
}
