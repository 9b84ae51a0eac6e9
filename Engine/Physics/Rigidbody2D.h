#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace zk {

class PhysicsBody;

// Stored in scene files as its integer value.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Makes its object's colliders one physics body of the chosen type. Kinematic and static
// bodies follow their transform; dynamic bodies move by their velocity and write their
// position (x, y) back to the transform after each step. A body's turn always comes from the
// transform: the simulation never rotates it.
class Rigidbody2D : public Component {
    ZK_COMPONENT(Rigidbody2D)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    // Scales the world's gravity (0, -9.81); the game's bodies fly straight, hence 0.
    float gravityScale = 0.0f;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Kept while the component is switched off and applied again when it comes back.
    // setVelocity throws std::invalid_argument for a non-finite velocity.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);

private:
    PhysicsBody* Body() const;

    Vec2 velocity_;
};

}  // namespace zk
