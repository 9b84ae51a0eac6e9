#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

// Makes its object swell and shrink about the scale it had when switched on, once per period of
// game time, to draw the eye; the scale is put back when it is switched off.
class Pulse : public zk::Component {
    ZK_COMPONENT(Pulse)
public:
    // The largest growth, as a fraction of the object's own scale.
    float amplitude = 0.15f;
    float period = 1.0f;

    void VisitFields(zk::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    zk::Vec3 restScale{1.0f, 1.0f, 1.0f};
    float phase = 0.0f;
};
