#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Store/Prefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Script/MenuTouch.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using Pixels = std::vector<std::uint32_t>;

// Screens from a tall phone to a wide window, drawn small so that the three screens at five
// shapes take a moment.
struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"9:21", 270, 630},
                             {"9:16", 270, 480},
                             {"3:4", 360, 480},
                             {"16:9", 480, 270},
                             {"3:1", 810, 270}};

struct Face {
    const char* name;
    const char* scene;
    int level;
};
constexpr Face kFaces[] = {
    {"home", "Scene0", 0}, {"level screen", "Level", 3}, {"battle", "Scene1", 1}};

// Set ZELVIK_SCREEN_SHOTS to a folder to look at every picture the test draws.
std::string ShotName(const Face& face, const Shape& shape) {
    const char* folder = std::getenv("ZELVIK_SCREEN_SHOTS");
    if (!folder) return "";
    std::string name = std::string(folder) + "/" + face.scene + "-" + shape.name + ".png";
    for (char& c : name) c = c == ':' ? 'x' : c;
    return name;
}

class ScreenShapesTest : public FrontEndScenario {
protected:
    void OpenFace(const Face& face) {
        zk::Prefs::SetInt(StoredKeys::LevelNumber, face.level);
        zk::Prefs::SetInt(StoredKeys::LifeNumber, 5);
        Open(face.scene);
        // A battle's first wave is on its way in, part of it still beyond the play area.
        Wait(face.level > 0 && std::string(face.scene) != "Level" ? 0.5f : 0.1f);
    }
    // Pixels wholly outside the play area that show anything but the background.
    static int BeyondThePlayArea(const Pixels& shown, const Pixels& background) {
        const zk::PixelRect area = zk::Screen::playArea();
        const int width = zk::Screen::width();
        const int height = zk::Screen::height();
        int n = 0;
        for (int y = 0; y < height; ++y) {
            const float up = static_cast<float>(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const bool inside = x + 1 > area.x && x < area.x + area.width && up + 1 > area.y &&
                                    up < area.y + area.height;
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                n += !inside && shown[i] != background[i];
            }
        }
        return n;
    }
    // Every control: the world ones on "CameraMenu", the interface buttons.
    static std::vector<zk::GameObject*> Controls() {
        std::vector<zk::GameObject*> controls;
        for (zk::GameObject* object : zk::World::Current().liveObjects()) {
            if (!object->activeInHierarchy()) continue;
            const bool world =
                zk::ProjectSettings::Get().PhysicsLayerName(object->layer()) == MenuTouch::kLayer &&
                object->GetComponent<zk::Collider2D>() != nullptr;
            if (world || object->GetComponent<zk::Button>()) controls.push_back(object);
        }
        return controls;
    }
    // The pictures the screen lays out: every sprite but the background art and what a battle
    // spawns (its UFOs fly in from beyond the play area).
    static std::vector<const zk::SpriteRenderer*> LaidOutPictures() {
        std::vector<const zk::SpriteRenderer*> pictures;
        for (zk::GameObject* object : zk::World::Current().liveObjects()) {
            const auto* sprite = object->GetComponent<zk::SpriteRenderer>();
            if (!sprite || sprite->fillView || !object->activeInHierarchy()) continue;
            const zk::Transform* root = &object->transform();
            while (root->parent()) root = root->parent();
            if (root->gameObject().name() != "GameController") pictures.push_back(sprite);
        }
        return pictures;
    }
    // The picture of a world control, or the shown part of a button (a list shows its
    // buttons only inside itself), in screen pixels.
    static zk::PixelRect ScreenBox(const zk::GameObject& control) {
        if (const auto* rect = control.GetComponent<zk::UIRect>()) {
            zk::UIBox b = rect->screenRect();
            for (const zk::Transform* t = control.transform().parent(); t; t = t->parent()) {
                const auto* list = t->gameObject().GetComponent<zk::ScrollRect>();
                const auto* view = t->gameObject().GetComponent<zk::UIRect>();
                if (list && view) b = Intersection(b, view->screenRect());
            }
            return {b.x, b.y, b.width, b.height};
        }
        const auto* sprite = control.GetComponent<zk::SpriteRenderer>();
        const auto* box = control.GetComponent<zk::BoxCollider2D>();
        const zk::Vec2 size = sprite && !sprite->sprite.empty()
                                  ? zk::Vec2{sprite->size.x, sprite->size.y}
                              : box ? box->size
                                    : zk::Vec2{};
        const zk::Vec3 scale = control.transform().lossyScale();
        const zk::Camera& camera = zk::Camera::main();
        const zk::Vec3 centre = camera.WorldToScreenPoint(control.transform().position());
        const float w = std::abs(size.x * scale.x) * camera.pixelsPerUnit();
        const float h = std::abs(size.y * scale.y) * camera.pixelsPerUnit();
        return {centre.x - w / 2, centre.y - h / 2, w, h};
    }
    static zk::UIBox Intersection(zk::UIBox a, zk::UIBox b) {
        const float x0 = std::max(a.x, b.x);
        const float y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.width, b.x + b.width);
        const float y1 = std::min(a.y + a.height, b.y + b.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    static bool Inside(const zk::PixelRect& box, const zk::PixelRect& area) {
        if (box.width <= 0 || box.height <= 0) return true;
        constexpr float kPixel = 1.0f;
        return box.x >= area.x - kPixel && box.y >= area.y - kPixel &&
               box.x + box.width <= area.x + area.width + kPixel &&
               box.y + box.height <= area.y + area.height + kPixel;
    }
    // The play area is whole and as large as the screen allows; nothing but background lies
    // beyond it, and the background leaves no black pixel; every control and every picture the
    // screen lays out lies inside it.
    void ExpectOneScreenRule(const Face& face, const Shape& shape) {
        const Pixels shown = Picture(ShotName(face, shape));
        const Pixels background = BackgroundPicture();
        const zk::PixelRect area = zk::Screen::playArea();
        EXPECT_TRUE(std::abs(area.width - shape.width) < 1 ||
                    std::abs(area.height - shape.height) < 1)
            << "as large as the screen allows";
        EXPECT_EQ(BeyondThePlayArea(shown, background), 0);
        int black = 0;
        for (const std::uint32_t pixel : background) black += (pixel & 0xFFFFFFu) == 0;
        EXPECT_EQ(black, 0) << "the background art covers the whole screen";

        const std::vector<zk::GameObject*> controls = Controls();
        EXPECT_FALSE(controls.empty());
        for (const zk::GameObject* control : controls) {
            EXPECT_TRUE(Inside(ScreenBox(*control), area)) << control->path();
        }
        for (const zk::SpriteRenderer* picture : LaidOutPictures()) {
            EXPECT_TRUE(Inside(ScreenBox(picture->gameObject()), area))
                << picture->gameObject().path() << " is cut off";
        }
    }
};

// On every shape from a tall phone to a wide window, the home screen, the level screen and a
// battle follow the one screen rule.
TEST_F(ScreenShapesTest, ThePlayAreaIsWholeAndOnlyBackgroundLiesBeyondIt) {
    for (const Face& face : kFaces) {
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::string(face.name) + " at " + shape.name);
            zk::Screen::SetSize(shape.width, shape.height);
            OpenFace(face);
            ExpectOneScreenRule(face, shape);
        }
    }
}

// A window resized after a screen has laid itself out (the level screen lays out once) keeps
// every piece in its place beside the others.
TEST_F(ScreenShapesTest, AWindowResizedAfterTheLayoutKeepsTheRule) {
    for (const Face& face : kFaces) {
        zk::Screen::SetSize(270, 480);
        OpenFace(face);
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::string(face.name) + " resized to " + shape.name);
            zk::Screen::SetSize(shape.width, shape.height);
            Step();
            ExpectOneScreenRule(face, shape);
        }
    }
}

}  // namespace
