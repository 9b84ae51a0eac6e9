/*
 * Copies an object in two stages, so that the placing falls between the copying and the waking of
 * its components.
 */
#include "Script/PlacedCopy.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

zk::GameObject& PlacedCopy::Make(const zk::GameObject& original, zk::Vec3 position,
                                 zk::Quat rotation) {
    zk::GameObject& copy = zk::CopyWithoutCalls(original);
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    zk::World::Current().Activate(copy);
    return copy;
}
