#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Store/Prefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Script/MenuTop.h"
#include "Script/MenuTouch.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"
#include "TranslationImporter/GameLanguage.h"

namespace {

using zk::Prefs;

// On a 360 CSS pixel-wide phone the play area's 1080 screen pixels are 360 CSS pixels: a
// thumb's 48 CSS pixels are 144 screen pixels on the 1080 x 1920 screen the scenarios run on.
constexpr float kThumbPixels = 144.0f;
constexpr float kCssPixel = 3.0f;
// Areas this close to equally near share the touch; either may take it.
constexpr float kTie = 0.5f;

// A touch area, in screen pixels: a world control's collider, or a button's rectangle.
struct Area {
    zk::GameObject* control;
    zk::UIBox box;
    bool world;
};

float Distance(const zk::UIBox& b, zk::Vec2 p) {
    const float dx = std::max({b.x - p.x, 0.0f, p.x - (b.x + b.width)});
    const float dy = std::max({b.y - p.y, 0.0f, p.y - (b.y + b.height)});
    return std::hypot(dx, dy);
}

class TouchAreasTest : public FrontEndScenario {
protected:
    // Every control shown: the world ones on "CameraMenu" with their box colliders, and the
    // interface buttons that a board does not cover and that lie whole inside their list's view
    // (only what a list shows of a button can be touched).
    static std::vector<Area> Areas() {
        std::vector<Area> areas;
        const zk::Camera& camera = zk::Camera::main();
        for (zk::GameObject* object : zk::World::Current().liveObjects()) {
            if (!object->activeInHierarchy()) continue;
            if (const auto* rect = object->GetComponent<zk::UIRect>();
                rect && object->GetComponent<zk::Button>()) {
                const Area area{object, rect->screenRect(), false};
                if (WholeInItsList(area) && Reached(area, Middle(area.box)) == object)
                    areas.push_back(area);
            }
            const auto* box = object->GetComponent<zk::BoxCollider2D>();
            if (!box ||
                zk::ProjectSettings::Get().PhysicsLayerName(object->layer()) != MenuTouch::kLayer) {
                continue;
            }
            const zk::Vec3 scale = object->transform().lossyScale();
            const zk::Vec3 at = object->transform().position();
            const zk::Vec3 centre = camera.WorldToScreenPoint(
                {at.x + box->offset.x * scale.x, at.y + box->offset.y * scale.y, 0});
            const float w = std::abs(box->size.x * scale.x) * camera.pixelsPerUnit();
            const float h = std::abs(box->size.y * scale.y) * camera.pixelsPerUnit();
            areas.push_back({object, {centre.x - w / 2, centre.y - h / 2, w, h}, true});
        }
        return areas;
    }
    static zk::Vec2 Middle(const zk::UIBox& b) { return {b.x + b.width / 2, b.y + b.height / 2}; }
    static const zk::UIBox* ListView(const Area& area) {
        for (const zk::Transform* t = area.control->transform().parent(); t; t = t->parent()) {
            if (t->gameObject().GetComponent<zk::ScrollRect>()) {
                static zk::UIBox view;
                view = t->gameObject().GetComponent<zk::UIRect>()->screenRect();
                return &view;
            }
        }
        return nullptr;
    }
    static bool WholeInItsList(const Area& area) {
        const zk::UIBox* view = ListView(area);
        const zk::UIBox& b = area.box;
        return !view ||
               (b.x >= view->x && b.y >= view->y && b.x + b.width <= view->x + view->width &&
                b.y + b.height <= view->y + view->height);
    }
    // What a touch at a screen point reaches: the button check's world control, else the
    // interface button.
    static const zk::GameObject* Reached(const Area& area, zk::Vec2 at) {
        if (area.world) {
            return MenuTouch::ControlAt(zk::Camera::main().ScreenToWorldPoint({at.x, at.y, 0.0f}));
        }
        const zk::EventSystem* events = zk::EventSystem::current();
        zk::GameObject* hit = zk::EventSystem::Raycast(at, events ? events->touchReach : 0.0f);
        for (; hit;
             hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr) {
            if (hit->GetComponent<zk::Button>()) return hit;
        }
        return nullptr;
    }
    // How far the nearest area of the same kind lies from a point, and one control's.
    static float NearestDistance(const std::vector<Area>& areas, bool world, zk::Vec2 at) {
        float best = std::numeric_limits<float>::max();
        for (const Area& a : areas) {
            if (a.world == world) best = std::min(best, Distance(a.box, at));
        }
        return best;
    }
    static float DistanceOf(const std::vector<Area>& areas, const zk::GameObject* control,
                            zk::Vec2 at) {
        for (const Area& a : areas) {
            if (a.control == control) return Distance(a.box, at);
        }
        return std::numeric_limits<float>::max();
    }
    // Taps half a thumb from each control's middle, and 5 CSS pixels beyond each of its edges,
    // up, down, left and right: each reaches the control, or a neighbour whose area is nearer.
    void ExpectThumbSized(const std::string& screen) {
        SCOPED_TRACE(screen);
        const std::vector<Area> areas = Areas();
        ASSERT_FALSE(areas.empty());
        for (const Area& area : areas) {
            const zk::Vec2 mid = Middle(area.box);
            const zk::UIBox* list = ListView(area);
            const float halfW = area.box.width / 2;
            const float halfH = area.box.height / 2;
            for (const zk::Vec2 reach :
                 {zk::Vec2{kThumbPixels / 2 - 1, 0}, zk::Vec2{halfW + 5 * kCssPixel, 0},
                  zk::Vec2{0, kThumbPixels / 2 - 1}, zk::Vec2{0, halfH + 5 * kCssPixel}}) {
                for (const float sign : {1.0f, -1.0f}) {
                    const zk::Vec2 at{mid.x + sign * reach.x, mid.y + sign * reach.y};
                    if (list && !list->Contains(at)) continue;
                    const zk::GameObject* reached = Reached(area, at);
                    const float nearest = NearestDistance(areas, area.world, at);
                    const std::string where = area.control->path() + " tapped " +
                                              std::to_string(at.x - mid.x) + ", " +
                                              std::to_string(at.y - mid.y) + " px from its middle";
                    if (Distance(area.box, at) <= nearest + kTie) {
                        EXPECT_EQ(reached, area.control) << where;
                    } else {
                        EXPECT_NE(reached, nullptr) << where;
                        if (reached) {
                            EXPECT_LE(DistanceOf(areas, reached, at), nearest + kTie)
                                << where << " reached " << reached->path() << ", not the nearest";
                        }
                    }
                }
            }
        }
    }
};

TEST_F(TouchAreasTest, EveryControlOfEveryScreenIsThumbSizedAndATouchGoesToTheNearest) {
    Prefs::SetInt(StoredKeys::LifeNumber, 4);
    Open("Scene0");
    Step(2);
    ExpectThumbSized("home");
    Tap("pfRating");
    ExpectThumbSized("leaderboard board");

    Open("Scene0");
    Step(2);
    Tap("pfLanguage");
    Step();
    ExpectThumbSized("language menu");

    Prefs::SetInt(StoredKeys::LevelNumber, 3);
    for (const char* state : {"", "GAMEOVER", "COMPLETED"}) {
        Prefs::SetString(StoredKeys::GameState, state);
        Open("Level");
        Wait(1.5f);
        ExpectThumbSized(std::string("level screen ") + state);
    }

    Prefs::SetInt(StoredKeys::ContinueNumber(3), 1);
    Open("Scene3");
    Wait(3.0f);
    ExpectThumbSized("battle");
    Tap("pfPause");
    ExpectThumbSized("pause board");
    Tap("PauseBoard/pfResume");

    Prefs::SetInt(StoredKeys::Checkpoint, 2);
    Object("MenuBar").GetComponent<MenuTop>()->Timer = 0.0f;
    Wait(1.5f);
    ASSERT_TRUE(InView("MenuBar/Continue"));
    ExpectThumbSized("checkpoint menu");
}

// A tap 18 CSS pixels right of the language button's middle, beyond its picture, opens the
// language menu (it used to reach nothing); one 18 CSS pixels below a language's button, beyond
// its picture too, chooses that language.
TEST_F(TouchAreasTest, TapsBesideASmallControlReachIt) {
    Open("Scene0");
    Step(2);
    const auto tapBeside = [&](const char* control, float dx, float dy) {
        const zk::Vec3 at = zk::Camera::main().WorldToScreenPoint(PositionOf(control));
        const zk::Vec2 point{at.x + dx * kCssPixel, at.y + dy * kCssPixel};
        zk::Input::PointerDown(0, point);
        Step();
        zk::Input::PointerUp(0, point);
        Step(2);
    };
    tapBeside("pfLanguage", 18, 0);
    ASSERT_TRUE(InView("pflFrench")) << "the language menu is open";
    tapBeside("pflFrench", 0, -18);
    EXPECT_EQ(GameLanguage::SelectedLanguage(), zk::DeviceLanguage::French);
}

}  // namespace
