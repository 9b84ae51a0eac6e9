#include "Script/MenuTouch.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"

zk::GameObject* MenuTouch::TouchedControl() {
    if (zk::Input::touchCount() == 0) return nullptr;
    const zk::Touch touch = zk::Input::GetTouch(0);
    if (touch.phase != zk::TouchPhase::Began) return nullptr;
    const zk::Vec3 world =
        zk::Camera::main().ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    zk::Collider2D* hit = zk::Physics2D::OverlapPoint({world.x, world.y}, zk::LayerMask({kLayer}));
    return hit ? &hit->gameObject() : nullptr;
}
