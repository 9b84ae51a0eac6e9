/*
 * Registers the sprite component and passes its fields to a visitor, each keyed by its member's
 * own name, the sorting ones last.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Core/ComponentRegistry.h"

namespace zk {

ZK_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("size", size);
    v.Field("flipX", flipX);
    v.Field("fillView", fillView);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
}

}  // namespace zk
