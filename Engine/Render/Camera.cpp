/*
 * Converts between screen pixels and world units for an unrotated orthographic view. Both
 * conversions start from position and pixelsPerUnit and undo each other, so a change to one needs
 * the same change in the other.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"

namespace zk {

ZK_REGISTER_COMPONENT(Camera);

const Camera& Camera::main() {
    if (GameObject* object = GameObject::FindWithTag("MainCamera")) {
        if (const Camera* camera = object->GetComponent<Camera>()) return *camera;
    }
    // Belongs to no object, so position must not ask it for a transform.
    static const Camera fallback(Standalone{});
    return fallback;
}

Vec3 Camera::position() const { return standalone_ ? Vec3{0, 0, -10} : transform().position(); }

float Camera::pixelsPerUnit() const {
    return Screen::playScale() * static_cast<float>(Screen::kDesignHeight) /
           (2.0f * orthographicSize);
}

// At 100 pixels per unit, a point 100 pixels right of the screen's centre lies 1 unit right of the
// eye.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = position();
    const float scale = 1.0f / pixelsPerUnit();
    return {eye.x + (screen.x - Screen::width() * 0.5f) * scale,
            eye.y + (screen.y - Screen::height() * 0.5f) * scale, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = position();
    const float ppu = pixelsPerUnit();
    return {(world.x - eye.x) * ppu + Screen::width() * 0.5f,
            (world.y - eye.y) * ppu + Screen::height() * 0.5f, world.z - eye.z};
}

}  // namespace zk
