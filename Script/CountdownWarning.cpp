/*
 * Each frame the countdown text gets its colour from the time left, and its Pulse is switched by
 * the time left together with the launcher's play flag.
 */
#include "Script/CountdownWarning.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/TextMesh.h"
#include "Script/LaunchShoot.h"
#include "Script/MenuTop.h"
#include "Script/Pulse.h"
#include "Script/RequiredComponent.h"

ZK_REGISTER_COMPONENT(CountdownWarning);

void CountdownWarning::VisitFields(zk::FieldVisitor& v) {
    v.Field("warnSeconds", warnSeconds);
    v.Field("warnColor", warnColor);
}

void CountdownWarning::Start() {
    // Must be read before the first Update overwrites the colour, because this is what a time
    // above the limit restores.
    ownColor =
        RequiredComponent<zk::TextMesh>(*RequiredComponent<MenuTop>(gameObject()).tmDuration).color;
}

void CountdownWarning::Update() {
    const MenuTop& top = RequiredComponent<MenuTop>(gameObject());
    zk::GameObject& time = *top.tmDuration;
    // The limit itself counts: at warnSeconds 10, a Timer of 10.0 warns and 10.1 does not.
    const bool warn = top.Timer <= warnSeconds;
    RequiredComponent<zk::TextMesh>(time).color = warn ? warnColor : ownColor;
    Pulse& pulse = RequiredComponent<Pulse>(time);
    const bool pulsing = warn && RequiredComponent<LaunchShoot>(*top.Launcher).isPlayState;
    if (pulse.enabled() != pulsing) pulse.setEnabled(pulsing);
}
