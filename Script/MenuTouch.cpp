/*
 * Turns a fresh finger press into the menu control under it: the main camera converts the touch's
 * screen position to a world point, and a collider query there yields the object.
 */
#include "Script/MenuTouch.h"

#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Script/ButtonClick.h"

namespace {

// One that ended this frame is over, even when it is listed first because a quick tap's release
// came with the next tap.
std::optional<zk::Touch> FirstTouchDown() {
    for (int i = 0; i < zk::Input::touchCount(); ++i) {
        const zk::Touch touch = zk::Input::GetTouch(i);
        if (touch.phase != zk::TouchPhase::Ended && touch.phase != zk::TouchPhase::Canceled)
            return touch;
    }
    return std::nullopt;
}

}  // namespace

zk::GameObject* MenuTouch::TouchedControl() {
    const std::optional<zk::Touch> touch = FirstTouchDown();
    // The phase is tested after the choice, so while one finger is held, a second that begins is
    // ignored rather than taken in its place.
    if (!touch || touch->phase != zk::TouchPhase::Began) return nullptr;
    zk::GameObject* control = ControlAt(
        zk::Camera::main().ScreenToWorldPoint({touch->position.x, touch->position.y, 0.0f}));
    if (control) ButtonClick::Play();
    return control;
}

zk::GameObject* MenuTouch::ControlAt(zk::Vec3 world) {
    // Only x and y enter the query; the depth of the converted point plays no part.
    zk::Collider2D* hit =
        zk::Physics2D::OverlapPointWithin({world.x, world.y}, kReach, zk::LayerMask({kLayer}));
    return hit ? &hit->gameObject() : nullptr;
}
