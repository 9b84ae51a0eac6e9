/*
 * Builds small physics scenes for the tests and advances them in fixed steps. Objects made here
 * carry a TriggerRecorder labelled with their own name, and the recorders share one static
 * journal, which TakeJournal hands to the test.
 */
#include "Tests/Engine/PhysicsScene.h"

#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"

// The journal outlives a scene, so entries from an earlier test are dropped here.
PhysicsScene::PhysicsScene() { TriggerRecorder::Journal().clear(); }

zk::GameObject& PhysicsScene::Box(const std::string& name, zk::Vec3 position, zk::Vec2 size) {
    zk::GameObject& object = engine.world().CreateObject(name);
    object.transform().setPosition(position);
    object.AddComponent<TriggerRecorder>().label = name;
    auto& box = object.AddComponent<zk::BoxCollider2D>();
    box.size = size;
    // Triggers report contact without pushing the other body away.
    box.isTrigger = true;
    return object;
}

zk::GameObject& PhysicsScene::Box(const std::string& name, zk::Vec3 position, zk::Vec2 size,
                                  zk::RigidbodyType2D type) {
    zk::GameObject& object = Box(name, position, size);
    object.AddComponent<zk::Rigidbody2D>().bodyType = type;
    return object;
}

zk::GameObject& PhysicsScene::Bullet(const std::string& name, zk::Vec3 position,
                                     zk::Vec2 velocity) {
    zk::GameObject& object = engine.world().CreateObject(name);
    object.transform().setPosition(position);
    object.AddComponent<TriggerRecorder>().label = name;
    object.AddComponent<zk::CircleCollider2D>().radius = 0.1f;
    object.AddComponent<zk::Rigidbody2D>().setVelocity(velocity);
    return object;
}

void PhysicsScene::Steps(int count) {
    // A frame is exactly one fixed time step long, so count frames advance the simulation by count
    // steps.
    for (int i = 0; i < count; ++i) engine.Frame(zk::Time::kFixedDeltaTime);
}

std::vector<std::string> PhysicsScene::TakeJournal() {
    // Takes the entries and leaves the journal empty, so the next call returns only what happened
    // since.
    return std::exchange(TriggerRecorder::Journal(), {});
}
