/*
 * Simulates the particles that the drawing code reads. Play resets the emission clock and fires
 * the burst; each Update then moves and ages the live particles, removes the expired ones and
 * emits new ones. Emission and particle life are tracked separately, so stopping leaves live
 * particles running.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace zk {

ZK_REGISTER_COMPONENT(ParticleSystem);

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void ParticleSystem::VisitFields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("looping", looping);
    v.Field("playOnAwake", playOnAwake);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("endSize", endSize);
    v.Field("spreadAngle", spreadAngle);
    v.Field("emissionRate", emissionRate);
    v.Field("burstCount", burstCount);
    v.Field("maxParticles", maxParticles);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("sprite", sprite);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Advance(Time::deltaTime()); }

// Playing again restarts the clock but keeps live particles, which still count towards
// maxParticles.
void ParticleSystem::Play() {
    emitting_ = true;
    emitTime_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

float ParticleSystem::Progress(const Particle& p) const {
    // A lifetime of zero or less reads as finished, which avoids the division.
    return startLifetime > 0.0f ? std::clamp(p.age / startLifetime, 0.0f, 1.0f) : 1.0f;
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    const float t = Progress(p);
    return {Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
            Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
}

float ParticleSystem::SizeAt(const Particle& p) const {
    return Lerp(startSize, endSize, Progress(p));
}

void ParticleSystem::Emit(int count) {
    const Vec3 origin = transform().position();
    const Vec3 up = transform().rotation().Rotate({0, 1, 0});
    // The up direction's angle in the screen plane: upright is 90 degrees, so a spread of 60 gives
    // 60 to 120.
    const float base = std::atan2(up.y, up.x);
    const float spread = std::clamp(spreadAngle, 0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    std::uniform_real_distribution<float> offset(-0.5f * spread, 0.5f * spread);
    // Taken before the loop because each push changes the count.
    const int room = std::max(0, maxParticles - particleCount());
    for (int i = 0; i < std::min(count, room); ++i) {
        const float angle = base + offset(random_);
        particles_.push_back(
            {origin, Vec3{std::cos(angle), std::sin(angle), 0} * startSpeed, 0.0f});
    }
}

void ParticleSystem::Advance(float dt) {
    // Existing particles move before the emission below, so new ones start at the origin with age
    // 0.
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });
    if (!emitting_) return;
    float span = dt;
    if (!looping && emitTime_ + dt >= duration) {
        // Only the time left emits: at 0.95 of a duration of 1, a step of 0.1 counts as 0.05.
        span = std::max(0.0f, duration - emitTime_);
        emitting_ = false;
    }
    emitTime_ += span;
    emitDebt_ += std::max(0.0f, emissionRate) * span;
    // Fractions carry over: 10 per second at steps of 0.016 adds 0.16, so the seventh step emits
    // one and keeps 0.12.
    const int count = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(count);
    Emit(count);
}

}  // namespace zk
