#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"

namespace zk {

// A picture filling its object's UIRect: a sprite resource name as SpriteRenderer takes it,
// or a plain rectangle of `color` when empty. A raycast target catches touches for the
// button or scroll view above it.
class Image : public Component {
    ZK_COMPONENT(Image)
public:
    std::string sprite;
    Color color;
    bool preserveAspect = true;
    bool raycastTarget = true;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace zk
