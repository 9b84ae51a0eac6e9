/*
 * Registers the image component and passes its fields to a visitor by name.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/ComponentRegistry.h"

namespace zk {

ZK_REGISTER_COMPONENT(Image);

void Image::VisitFields(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("preserveAspect", preserveAspect);
    v.Field("raycastTarget", raycastTarget);
}

}  // namespace zk
