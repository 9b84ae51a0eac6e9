/*
 * Looks for a sprite, mesh or text renderer in turn and writes the layer and order to the first
 * one found.
 */
#include "Script/SortingOrder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMeshPro.h"

namespace {

// False means the object has no such renderer and nothing was written, so Set goes on to the next
// kind.
template <class Renderer>
bool SetOn(zk::GameObject& object, const std::string& layer, int order) {
    auto* renderer = object.GetComponent<Renderer>();
    if (!renderer) return false;
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
    return true;
}

}  // namespace

// The search stops at the first match: an object with both a sprite and a mesh renderer has its
// sprite alone moved.
void SortingOrder::Set(zk::GameObject& object, const std::string& layer, int order) {
    if (SetOn<zk::SpriteRenderer>(object, layer, order)) return;
    if (SetOn<zk::MeshRenderer>(object, layer, order)) return;
    if (SetOn<zk::TextMeshPro>(object, layer, order)) return;
    throw zk::NullReference("\"" + object.path() + "\" has no renderer to sort");
}
