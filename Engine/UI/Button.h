#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/UIEvent.h"

namespace zk {

// A control on a canvas: a touch that begins and ends on it without turning into a drag
// calls onClick. While pressed, the Image on the same object is tinted with pressedTint.
class Button : public Component {
    ZK_COMPONENT(Button)
public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    UIEvent onClick;

    void VisitFields(FieldVisitor& v) override;

    bool pressed() const { return pressed_; }
    // The event system's calls.
    void SetPressed(bool pressed) { pressed_ = pressed; }
    void Click();

private:
    bool pressed_ = false;
};

}  // namespace zk
