/*
 * Turns the object a little further about a configurable axis and point each frame.
 */
#include "Script/GroupMovement.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

ZK_REGISTER_COMPONENT(GroupMovement);

void GroupMovement::VisitFields(zk::FieldVisitor& v) {
    v.Field("rotateSpeed", rotateSpeed);
    v.Field("AxisX_moveUpDown", AxisX_moveUpDown);
    v.Field("AxisY_moveLeftRight", AxisY_moveLeftRight);
    v.Field("AxisZ_rotate", AxisZ_rotate);
    v.Field("MidPointX", MidPointX);
    v.Field("MidPointY", MidPointY);
}

void GroupMovement::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 120 degrees per
    // second over a 0.02 s frame turns 2.4 degrees.
    transform().RotateAround({MidPointX, MidPointY, PointZ},
                             {AxisX_moveUpDown, AxisY_moveLeftRight, AxisZ_rotate},
                             rotateSpeed * zk::Time::deltaTime());
}
