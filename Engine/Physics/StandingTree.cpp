/*
 * Keeps each fixture's place in the tree as a proxy id in the fixture itself, so moving or
 * removing one needs no search.
 */
#include "Engine/Physics/StandingTree.h"

namespace zk {

void StandingTree::Insert(PhysicsFixture& fixture) {
    fixture.setProxy(tree_.CreateProxy(fixture.bounds(), &fixture));
}

void StandingTree::Move(const PhysicsFixture& fixture) {
    tree_.MoveProxy(fixture.proxy(), fixture.bounds(), b2Vec2(0.0f, 0.0f));
}

void StandingTree::Remove(PhysicsFixture& fixture) {
    tree_.DestroyProxy(fixture.proxy());
    fixture.setProxy(b2_nullNode);
}

}  // namespace zk
