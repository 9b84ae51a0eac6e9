/*
 * Draws the interface by walking the object tree under each outermost canvas and handing images
 * and texts to the ItemPainter. DrawCanvases picks and sorts the canvases, then starts one
 * CanvasWalk for each with no clip. The walk paints an object before its children and narrows the
 * clip at every enabled scroll view on the way down.
 */
#include "Engine/Render/Pipeline/CanvasPass.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Pipeline/ItemPainter.h"
#include "Engine/Render/TextMeshPro.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"

namespace zk {

namespace {

class CanvasWalk {
public:
    CanvasWalk(ItemPainter& painter, int height, float scale)
        : painter_(painter), height_(height), scale_(scale) {}

    void Visit(const GameObject& object, const SDL_Rect* clip) {
        // Returning here leaves out everything below an inactive object too. An object without a
        // UIRect paints nothing itself, but its children are still visited.
        if (!object.activeSelf()) return;
        const auto* rect = object.GetComponent<UIRect>();
        const SDL_FRect box = rect ? ToSdl(rect->screenRect()) : SDL_FRect{};
        if (rect) Paint(object, box);
        SDL_Rect inner{};
        const auto* scroll = object.GetComponent<ScrollRect>();
        if (rect && scroll && scroll->enabled()) {
            // The position is cut to whole pixels while the size is rounded: x 10.7 becomes 10 and
            // width 99.6 becomes 100.
            const SDL_Rect own{static_cast<int>(box.x), static_cast<int>(box.y),
                               static_cast<int>(box.w + 0.5f), static_cast<int>(box.h + 0.5f)};
            if (!clip) {
                inner = own;
            } else if (!SDL_IntersectRect(clip, &own, &inner)) {
                // The view lies wholly outside the clip around it, so none of its children can
                // show. The view itself was painted above, under its parent's clip.
                return;
            }
            clip = &inner;
        }
        for (const Transform* child : object.transform().children()) {
            // Set again for each child, because the visit to the child before it may have ended by
            // clearing the clip.
            painter_.Clip(clip);
            Visit(child->gameObject(), clip);
        }
        painter_.Clip(nullptr);
    }

private:
    // Turns a box measured from the bottom of the screen into one measured from the top: at height
    // 600, a box with y 100 and height 50 starts at 600 - 100 - 50 = 450.
    SDL_FRect ToSdl(UIBox b) const {
        return {b.x, static_cast<float>(height_) - b.y - b.height, b.width, b.height};
    }

    void Paint(const GameObject& object, SDL_FRect box) {
        if (const auto* image = object.GetComponent<Image>(); image && image->enabled()) {
            const auto* button = object.GetComponent<Button>();
            const bool pressed = button && button->pressed() && button->interactable;
            painter_.UIImage(*image, box, pressed ? button->pressedTint : Color{});
        }
        if (const auto* text = object.GetComponent<TextMeshPro>(); text && text->enabled()) {
            painter_.UIText(*text, box, scale_);
        }
    }

    ItemPainter& painter_;
    int height_;
    float scale_;
};

}  // namespace

void DrawCanvases(const World& world, ItemPainter& painter, int screenHeight) {
    std::vector<const Canvas*> canvases;
    for (const GameObject* object : world.liveObjects()) {
        const auto* canvas = object->GetComponent<Canvas>();
        if (canvas && canvas->enabled() && object->activeInHierarchy()) {
            const Transform* parent = object->transform().parent();
            // A canvas right under a UIRect gets no walk of its own: the walk of a canvas above
            // visits it as a child, and listing it as well would paint it twice.
            const bool nested = parent && parent->gameObject().GetComponent<UIRect>();
            if (!nested) canvases.push_back(canvas);
        }
    }
    // Stable, so canvases of equal sortingOrder keep their order in liveObjects.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (const Canvas* canvas : canvases) {
        CanvasWalk walk(painter, screenHeight, canvas->scaleFactor());
        walk.Visit(canvas->gameObject(), nullptr);
    }
}

}  // namespace zk
