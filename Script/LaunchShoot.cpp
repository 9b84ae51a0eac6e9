#include "Script/LaunchShoot.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Camera.h"
#include "Script/LaunchBullet.h"
#include "Script/RequiredComponent.h"

ZK_REGISTER_COMPONENT(LaunchShoot);

void LaunchShoot::Start() {
    isPlayState = true;
    const auto& children = transform().children();
    if (!children.empty()) pfLauncherDirection = &children.front()->gameObject();
}

// Only the moment of pressing fires: holding or releasing the finger fires nothing. Fingers
// landing together each fire at their own point.
void LaunchShoot::Update() {
    if (!isPlayState) return;
    for (int i = 0; i < zk::Input::touchCount(); ++i) {
        const zk::Touch touch = zk::Input::GetTouch(i);
        if (touch.phase != zk::TouchPhase::Began) continue;
        if (zk::Animator* launcherAnim = LauncherAnim()) launcherAnim->SetTrigger("launchedBullet");
        ShootNow(touch.position);
    }
}

void LaunchShoot::ShootNow(zk::Vec2 screen) {
    const zk::Vec3 target = zk::Camera::main().ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    RequiredComponent<LaunchBullet>(gameObject()).Attack(target, transform().position());
}

// A launcher drawn without a launch animation still fires.
zk::Animator* LaunchShoot::LauncherAnim() const {
    zk::GameObject* direction = pfLauncherDirection.get();
    return direction ? direction->GetComponent<zk::Animator>() : nullptr;
}
