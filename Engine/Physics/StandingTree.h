#pragma once

#include <box2d/box2d.h>

#include "Engine/Physics/PhysicsFixture.h"

namespace zk {

// The broad phase of the fixtures of static and kinematic bodies, which stand or move by
// their transforms: Box2D's dynamic tree, whose enlarged bounds let a fixture that turns or
// drifts a little stay where it is in the tree. Dynamic fixtures are not kept here: a bullet
// leaves its enlarged bounds at every step, and would be taken out and put back each time.
class StandingTree {
public:
    StandingTree() = default;
    StandingTree(const StandingTree&) = delete;
    StandingTree& operator=(const StandingTree&) = delete;

    void Insert(PhysicsFixture& fixture);
    // Follows the fixture's new bounds.
    void Move(const PhysicsFixture& fixture);
    void Remove(PhysicsFixture& fixture);

    // Calls visit(PhysicsFixture&) for each fixture whose enlarged bounds overlap the box.
    template <typename Visit>
    void Query(const b2AABB& box, Visit&& visit) const;

private:
    b2DynamicTree tree_;
};

template <typename Visit>
void StandingTree::Query(const b2AABB& box, Visit&& visit) const {
    struct Callback {
        const b2DynamicTree& tree;
        Visit& visit;
        bool QueryCallback(int proxy) {
            visit(*static_cast<PhysicsFixture*>(tree.GetUserData(proxy)));
            return true;
        }
    } callback{tree_, visit};
    tree_.Query(&callback, box);
}

}  // namespace zk
