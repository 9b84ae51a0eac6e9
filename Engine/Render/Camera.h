#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace zk {

// Orthographic camera looking along +z at the world. Twice `orthographicSize` is the height of
// the play area (Screen::playArea), which is always wholly visible at the largest scale the
// screen allows; a screen of another shape shows more of the world at its sides, or above and
// below.
class Camera : public Component {
    ZK_COMPONENT(Camera)
public:
    Camera() = default;

    float orthographicSize = 9.6f;

    void VisitFields(FieldVisitor& v) override { v.Field("orthographicSize", orthographicSize); }

    // The camera of the object tagged "MainCamera"; a default camera at (0, 0, -10) when the
    // scene has none, so tests and tools need no camera object.
    static const Camera& main();

    // Screen pixels (origin bottom-left) and a distance from the camera to a world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    float pixelsPerUnit() const;
    Vec3 position() const;

private:
    struct Standalone {};
    explicit Camera(Standalone) : standalone_(true) {}
    bool standalone_ = false;
};

}  // namespace zk
