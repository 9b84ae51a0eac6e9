/*
 * Registers the component and exposes its material and drawing-order settings to field visitors by
 * name.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Core/ComponentRegistry.h"

namespace zk {

ZK_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::VisitFields(FieldVisitor& v) {
    v.Field("material", material);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
}

}  // namespace zk
