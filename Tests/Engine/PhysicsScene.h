#pragma once

#include <string>
#include <vector>

#include "Engine/Loop/Engine.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Tests/Engine/TriggerRecorder.h"

// An engine with helpers that build the physics objects of the game in code: trigger boxes
// for targets and buttons, and bullets (dynamic circles). Each object gets a TriggerRecorder
// labelled with its name.
class PhysicsScene {
public:
    PhysicsScene();

    // A trigger box; static unless a body type is given.
    zk::GameObject& Box(const std::string& name, zk::Vec3 position, zk::Vec2 size);
    zk::GameObject& Box(const std::string& name, zk::Vec3 position, zk::Vec2 size,
                        zk::RigidbodyType2D type);
    // A solid dynamic circle of radius 0.1 flying at the given velocity.
    zk::GameObject& Bullet(const std::string& name, zk::Vec3 position, zk::Vec2 velocity);

    // Frames of one fixed step each.
    void Steps(int count);
    std::vector<std::string> TakeJournal();
    int bodyCount() { return engine.physics().profile().bodyCount; }

    zk::Engine engine;
};
