#include "Engine/Physics/ContactSearch.h"

#include <algorithm>

#include "Engine/Core/ProjectSettings.h"
#include "Engine/Physics/LayerContactFilter.h"
#include "Engine/Physics/StandingTree.h"

namespace zk {

std::vector<FixturePair>& ContactSearch::Run(const std::vector<PhysicsFixture*>& moving,
                                             const StandingTree& standing) {
    touching_.clear();
    candidates_ = 0;
    movers_.clear();
    for (PhysicsFixture* fixture : moving) {
        movers_.push_back({fixture, fixture->bounds(), fixture->layer(), fixture->sensor()});
    }
    for (const Mover& mover : movers_) AgainstStanding(mover, standing);
    AmongMoving();
    return touching_;
}

void ContactSearch::AgainstStanding(const Mover& mover, const StandingTree& standing) {
    standing.Query(mover.bounds, [&](PhysicsFixture& other) {
        if (!b2TestOverlap(mover.bounds, other.bounds())) return;
        Test(mover, other, other.sensor(), other.layer());
    });
}

// Sweep and prune: sorted by their left edges, each fixture meets only those that begin
// before it ends.
void ContactSearch::AmongMoving() {
    if (!MoversMayMeet()) return;
    std::sort(movers_.begin(), movers_.end(), [](const Mover& a, const Mover& b) {
        return a.bounds.lowerBound.x < b.bounds.lowerBound.x;
    });
    for (auto a = movers_.begin(); a != movers_.end(); ++a) {
        for (auto b = a + 1; b != movers_.end() && b->bounds.lowerBound.x <= a->bounds.upperBound.x;
             ++b) {
            if (!a->sensor && !b->sensor) continue;
            if (&a->fixture->body() == &b->fixture->body()) continue;
            if (!b2TestOverlap(a->bounds, b->bounds)) continue;
            Test(*a, *b->fixture, b->sensor, b->layer);
        }
    }
}

// The game's bullets are all triggers on one layer that does not touch itself, so by their
// layers alone no two of them can make a contact, and sorting them would be wasted.
bool ContactSearch::MoversMayMeet() const {
    unsigned sensorLayers = 0;
    unsigned layers = 0;
    for (const Mover& mover : movers_) {
        if (mover.layer < 0 || mover.layer >= 32) return true;
        const unsigned bit = 1u << mover.layer;
        layers |= bit;
        if (mover.sensor) sensorLayers |= bit;
    }
    for (int a = 0; a < 32; ++a) {
        if (!((sensorLayers >> a) & 1u)) continue;
        for (int b = 0; b < 32; ++b) {
            if ((layers >> b) & 1u && ProjectSettings::Get().LayersCollide(a, b)) return true;
        }
    }
    return false;
}

void ContactSearch::Test(const Mover& mover, PhysicsFixture& other, bool otherSensor,
                         int otherLayer) {
    if (!ContactAllowed(mover.sensor, mover.layer, otherSensor, otherLayer)) return;
    ++candidates_;
    if (mover.fixture->Overlaps(other)) touching_.push_back(FixturePair::Of(*mover.fixture, other));
}

}  // namespace zk
