#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace zk {

// Stored in scene files as its integer value.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Makes its object's colliders one physics body of the chosen type. Dynamic bodies move by
// their velocity under gravity (scaled by gravityScale), kinematic ones by their velocity
// alone, static ones not at all; each step moves the transform (x, y), which game code may
// also move at will. A trigger contact needs a dynamic body on one side; solid colliders
// never push one another, as the game uses triggers only.
class Rigidbody2D : public Component {
    ZK_COMPONENT(Rigidbody2D)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    // Scales the world's gravity (0, -9.81); the game's bodies fly straight, hence 0.
    float gravityScale = 0.0f;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 velocity() const { return velocity_; }
    // Throws std::invalid_argument for a non-finite velocity.
    void setVelocity(Vec2 velocity);

    // One physics step of motion, as semi-implicit Euler: velocity first, then position.
    void Integrate(float dt);

    static constexpr float kGravity = -9.81f;

private:
    Vec2 velocity_;
};

}  // namespace zk
