/*
 * Passes the button's settings to a field visitor and invokes onClick for clicks that arrive while
 * it can take them.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/ComponentRegistry.h"

namespace zk {

ZK_REGISTER_COMPONENT(Button);

void Button::VisitFields(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("pressedTint", pressedTint);
}

void Button::Click() {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace zk
