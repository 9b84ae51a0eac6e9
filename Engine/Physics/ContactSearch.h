#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "Engine/Physics/FixturePair.h"

namespace zk {

class StandingTree;

// Finds the fixture pairs that touch where the bodies stand after a step. Only pairs with a
// moving (dynamic) fixture can touch: each moving fixture's bounds are looked up in the
// standing tree, and the moving fixtures are swept along x among themselves. Bounds that
// overlap, then the contact filter, then Box2D's exact overlap test decide.
class ContactSearch {
public:
    // Each pair once, in no particular order; the vector is reused by the next run.
    std::vector<FixturePair>& Run(const std::vector<PhysicsFixture*>& moving,
                                  const StandingTree& standing);
    // The pairs of the last run whose bounds overlapped and which the filter let through,
    // touching or not.
    int candidateCount() const { return candidates_; }

private:
    struct Mover {
        PhysicsFixture* fixture;
        b2AABB bounds;
        int layer;
        bool sensor;
    };

    void AgainstStanding(const Mover& mover, const StandingTree& standing);
    void AmongMoving();
    // False if no trigger among the moving fixtures is on a layer that touches the layer of
    // another moving fixture.
    bool MoversMayMeet() const;
    void Test(const Mover& mover, PhysicsFixture& other, bool otherSensor, int otherLayer);

    std::vector<Mover> movers_;
    std::vector<FixturePair> touching_;
    int candidates_ = 0;
};

}  // namespace zk
