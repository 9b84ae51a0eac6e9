#pragma once

#include "Engine/Core/Component.h"

// Turns its UFO every frame about the axis (AxisX_moveUpDown, AxisY_moveLeftRight, AxisZ_rotate)
// through the point (MidPointX, MidPointY, 0): circling about +z is counter-clockwise on screen,
// swinging about an upright or level axis moves the UFO in depth. The UFO's movement record
// writes the axis and point while the UFO waits at its position; a zero axis stands still.
class GroupMovement : public zk::Component {
    ZK_COMPONENT(GroupMovement)
public:
    // Degrees per second.
    float rotateSpeed = 120.0f;
    float AxisX_moveUpDown = 0.0f;
    float AxisY_moveLeftRight = 0.0f;
    float AxisZ_rotate = 0.0f;
    float MidPointX = 0.0f;
    float MidPointY = 0.0f;

    void VisitFields(zk::FieldVisitor& v) override;
    void Update() override;

private:
    static constexpr float PointZ = 0.0f;
};
