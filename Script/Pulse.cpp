/*
 * Advances a phase through 0 to 1 and scales the object from the stored rest scale, so growth
 * never builds up over frames.
 */
#include "Script/Pulse.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

ZK_REGISTER_COMPONENT(Pulse);

void Pulse::VisitFields(zk::FieldVisitor& v) {
    v.Field("amplitude", amplitude);
    v.Field("period", period);
}

void Pulse::OnEnable() {
    restScale = transform().localScale();
    phase = 0.0f;
}

void Pulse::Update() {
    phase = std::fmod(phase + zk::Time::deltaTime() / period, 1.0f);
    // Zero at phase 0, full at 0.5: amplitude 0.15 peaks at 1.15 times the rest scale.
    const float growth =
        amplitude * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase));
    transform().setLocalScale(restScale * (1.0f + growth));
}

void Pulse::OnDisable() { transform().setLocalScale(restScale); }
