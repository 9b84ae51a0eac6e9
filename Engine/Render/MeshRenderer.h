#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace zk {

// The renderer of a plain mesh text on the same object: which material (a font's material,
// by name) and where in the drawing order. A text whose renderer is switched off is not drawn;
// an object with a text mesh and no mesh renderer draws nothing.
class MeshRenderer : public Component {
    ZK_COMPONENT(MeshRenderer)
public:
    std::string material;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace zk
