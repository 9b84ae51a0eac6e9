#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"

// The top bar's countdown in its last seconds: the time turns red, and pulses while the battle
// is being played. Sits beside the MenuTop whose countdown it watches; the time's text object
// carries a switched-off Pulse.
class CountdownWarning : public zk::Component {
    ZK_COMPONENT(CountdownWarning)
public:
    float warnSeconds = 10.0f;
    zk::Color warnColor{1.0f, 0.3f, 0.22f, 1.0f};

    void VisitFields(zk::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    zk::Color ownColor;
};
