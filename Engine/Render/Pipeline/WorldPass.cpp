/*
 * Gathers the drawable components of active objects, sorts them from back to front and paints them
 * in that order. Each component becomes a small record with its sort keys and kind, and the kind
 * later picks the painter's method. The records only borrow their components, so they last no
 * longer than one DrawWorld call. Texts on a canvas are left out.
 */
#include "Engine/Render/Pipeline/WorldPass.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/WarnOnce.h"
#include "Engine/Core/World.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Pipeline/ItemPainter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TextMeshPro.h"
#include "Engine/UI/UIRect.h"

namespace zk {

namespace {

enum class Kind { Sprite, Mesh, Pro, Particles };

struct Item {
    int layer;
    int order;
    float depth;
    const Component* component;
    Kind kind;
};

// Layers sort by their index in the project settings. An unknown name is drawn as "Default", or at
// index 0 if that is missing too, so the item still shows.
int LayerIndex(const std::string& name) {
    const ProjectSettings& settings = ProjectSettings::Get();
    if (const auto index = settings.SortingLayer(name)) return *index;
    WarnOnce("sorting layer \"" + name + "\" is not in the project; drawn in \"Default\"");
    return settings.SortingLayer("Default").value_or(0);
}

bool OnCanvas(const GameObject& object) {
    const auto* rect = object.GetComponent<UIRect>();
    return rect && rect->canvas();
}

void Collect(const GameObject& object, std::vector<Item>& items) {
    const float depth = object.transform().position().z;
    // The layer is looked up only for enabled components, so a disabled one with an unknown layer
    // gives no warning.
    const auto add = [&](const Component& c, const std::string& layer, int order, Kind kind) {
        if (c.enabled()) items.push_back({LayerIndex(layer), order, depth, &c, kind});
    };
    for (const auto& owned : object.components()) {
        const Component& c = *owned;
        if (const auto* s = dynamic_cast<const SpriteRenderer*>(&c)) {
            add(c, s->sortingLayerName, s->sortingOrder, Kind::Sprite);
        } else if (dynamic_cast<const TextMesh*>(&c)) {
            // A TextMesh takes its layer and order from the MeshRenderer beside it, and is not
            // drawn if that is absent or disabled.
            const auto* r = object.GetComponent<MeshRenderer>();
            if (r && r->enabled()) add(c, r->sortingLayerName, r->sortingOrder, Kind::Mesh);
        } else if (const auto* p = dynamic_cast<const TextMeshPro*>(&c)) {
            if (!OnCanvas(object)) add(c, p->sortingLayerName, p->sortingOrder, Kind::Pro);
        } else if (const auto* ps = dynamic_cast<const ParticleSystem*>(&c)) {
            add(c, ps->sortingLayerName, ps->sortingOrder, Kind::Particles);
        }
    }
}

bool FillsView(const Item& item) {
    return item.kind == Kind::Sprite &&
           static_cast<const SpriteRenderer*>(item.component)->fillView;
}

// The casts are unchecked: they hold because Collect sets the kind from the type it found by
// dynamic_cast.
void Paint(const Item& item, ItemPainter& painter) {
    switch (item.kind) {
        case Kind::Sprite:
            painter.Sprite(static_cast<const SpriteRenderer&>(*item.component));
            break;
        case Kind::Mesh:
            painter.Mesh(static_cast<const TextMesh&>(*item.component));
            break;
        case Kind::Pro:
            painter.Pro(static_cast<const TextMeshPro&>(*item.component));
            break;
        case Kind::Particles:
            painter.Particles(static_cast<const ParticleSystem&>(*item.component));
            break;
    }
}

}  // namespace

void DrawWorld(const World& world, ItemPainter& painter) {
    std::vector<Item> items;
    for (const GameObject* object : world.liveObjects()) {
        if (object->activeInHierarchy()) Collect(*object, items);
    }
    // The depths are swapped between the two sides, so larger z sorts first: with equal layer and
    // order, an item at z 5 is painted before one at z 1, which ends up on top. Being stable, the
    // sort leaves full ties in the order they were collected.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.layer, a.order, b.depth) < std::tie(b.layer, b.order, a.depth);
    });
    // Beyond the play area only background art shows: a screen of another shape shows the same
    // game, never a UFO before it has flown in.
    const SDL_Rect* play = painter.playArea();
    for (const Item& item : items) {
        // Set again for each item, as background art may come anywhere in the order.
        painter.Clip(FillsView(item) ? nullptr : play);
        Paint(item, painter);
    }
    // Lifts the clip, so that whatever is painted next with this painter is not held to the play
    // area.
    painter.Clip(nullptr);
}

}  // namespace zk
