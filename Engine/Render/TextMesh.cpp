/*
 * Registers the plain text component and passes its fields, under their scene names, to whichever
 * visitor walks the component.
 */
#include "Engine/Render/TextMesh.h"

#include "Engine/Core/ComponentRegistry.h"

namespace zk {

ZK_REGISTER_COMPONENT(TextMesh);

void TextMesh::VisitFields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("characterSize", characterSize);
    v.Field("anchor", anchor);
    v.Field("alignment", alignment);
    v.Field("color", color);
}

}  // namespace zk
