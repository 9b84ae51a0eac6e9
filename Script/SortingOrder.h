#pragma once

#include <string>

namespace zk {
class GameObject;
}

// Puts an object's picture or text at a place in the drawing order, whichever renderer draws it.
class SortingOrder {
public:
    // Throws zk::NullReference when the object has no sprite, mesh-text or distance-field text
    // renderer.
    static void Set(zk::GameObject& object, const std::string& layer, int order);
};
