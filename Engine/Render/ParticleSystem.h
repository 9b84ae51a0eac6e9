#pragma once

#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace zk {

// A simple particle effect. While it emits (for `duration` seconds, or until stopped when
// `looping`), it starts `emissionRate` particles per second plus `burstCount` at once when it
// starts playing, at the object's world position, flying off at `startSpeed` world units per
// second in a direction within `spreadAngle` degrees of the object's up direction (360: any
// direction in the screen plane). Each particle lives `startLifetime` seconds, its colour
// and size going linearly from startColor to endColor and from startSize to endSize (world
// units). Particles move in world space and are drawn with `sprite` (a SpriteRenderer
// resource name; a soft round dot when empty), in the drawing order of sortingLayerName and
// sortingOrder. Stop() ends the emission; live particles play out.
class ParticleSystem : public Component {
    ZK_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0.0f;
    };

    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.3f;
    float endSize = 0.1f;
    float spreadAngle = 360.0f;
    float emissionRate = 10.0f;
    int burstCount = 0;
    int maxParticles = 200;
    Color startColor;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::string sprite;
    std::string sortingLayerName = "Effects";
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void Play();
    void Stop();
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's colour and size at its age.
    Color ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

private:
    // How far through its life a particle is, 0 to 1.
    float Progress(const Particle& p) const;
    void Emit(int count);
    void Advance(float dt);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::minstd_rand random_{12345};
};

}  // namespace zk
