#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Pipeline/SceneRenderer.h"
#include "Engine/Render/Software/SoftwareCanvas.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Store/Prefs.h"
#include "Script/StoredKeys.h"
#include "Tests/Engine/Drawing.h"
#include "Tests/FrontEndScenario.h"

namespace {

// The window's default size, and how many times finer the reference is drawn.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFine = 4;
constexpr float kDegree = 3.14159265f / 180.0f;

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Uint32> pixels;
    Uint32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

int Channel(Uint32 pixel, int channel) { return static_cast<int>((pixel >> (8 * channel)) & 0xFF); }

// One colour channel of the kFine x kFine pixels of the fine frame under a pixel.
struct Block {
    int low = 255;
    int high = 0;
    int sum = 0;
};

Block BlockUnder(const Frame& fine, int x, int y, int channel) {
    Block b;
    for (int j = 0; j < kFine; ++j) {
        for (int i = 0; i < kFine; ++i) {
            const int v = Channel(fine.At(kFine * x + i, kFine * y + j), channel);
            b.low = std::min(b.low, v);
            b.high = std::max(b.high, v);
            b.sum += v;
        }
    }
    return b;
}

// The squares, in pixels of the window's frame (the screen's size when called), round every
// sprite turned or swung by more than a degree.
std::vector<SDL_Rect> TurnedSprites() {
    const zk::Camera& camera = zk::Camera::main();
    std::vector<SDL_Rect> squares;
    for (const zk::GameObject* object : zk::World::Current().liveObjects()) {
        const auto* sprite = object->GetComponent<zk::SpriteRenderer>();
        const zk::Transform& t = object->transform();
        if (!sprite || !sprite->enabled() || !object->activeInHierarchy() ||
            std::abs(t.rotation().w) > std::cos(0.5f * kDegree)) {
            continue;
        }
        const zk::Vec3 scale = t.lossyScale();
        const float side =
            std::max(std::abs(sprite->size.x * scale.x), std::abs(sprite->size.y * scale.y));
        const int r = static_cast<int>(std::ceil(0.5f * side * camera.pixelsPerUnit()));
        const zk::Vec3 at = camera.WorldToScreenPoint(t.position());
        squares.push_back(
            {static_cast<int>(at.x) - r, kHeight - static_cast<int>(at.y) - r, 2 * r, 2 * r});
    }
    return squares;
}

// How a window's frame compares with the mean of the fine frame's blocks (the picture a
// filtered drawing approaches) at the edges of turned sprites: pixels within a turned
// sprite's square whose block spans a quarter of the range or more in some channel.
class EdgeMeasure {
public:
    EdgeMeasure(const Frame& fine, const std::vector<SDL_Rect>& turned) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Point here{x, y};
                if (std::none_of(turned.begin(), turned.end(), [&](const SDL_Rect& square) {
                        return SDL_PointInRect(&here, &square);
                    })) {
                    continue;
                }
                Pixel pixel{x, y, {}};
                int spread = 0;
                for (int channel = 0; channel < 3; ++channel) {
                    const Block b = BlockUnder(fine, x, y, channel);
                    spread = std::max(spread, b.high - b.low);
                    pixel.mean[channel] = static_cast<double>(b.sum) / (kFine * kFine);
                }
                if (spread >= 64) edges_.push_back(pixel);
            }
        }
    }
    std::size_t edges() const { return edges_.size(); }
    // The mean absolute difference per channel, in levels of 255.
    double Difference(const Frame& frame) const {
        double sum = 0;
        for (const Pixel& p : edges_) {
            for (int channel = 0; channel < 3; ++channel) {
                sum += std::abs(Channel(frame.At(p.x, p.y), channel) - p.mean[channel]);
            }
        }
        return edges_.empty() ? 0 : sum / (3.0 * edges_.size());
    }

private:
    struct Pixel {
        int x;
        int y;
        double mean[3];
    };
    std::vector<Pixel> edges_;
};

// Planet 8's battle four seconds in, its first wave circling.
class SoftwareBattlePictureTest : public FrontEndScenario {
protected:
    void SetUp() override {
        zk::Prefs::SetInt(StoredKeys::LevelNumber, 8);
        zk::Prefs::SetInt(StoredKeys::LifeNumber, 5);
        Open("Scene8");
        Wait(4.0f);
    }

    // The frame drawn by SDL's software renderer on a target of the given size.
    Frame Draw(int width, int height, Drawing drawing) {
        zk::Screen::SetSize(width, height);
        zk::SoftwareCanvas canvas(width, height);
        zk::SceneRenderer scene(canvas.renderer(), MakeDrawer(drawing, canvas.renderer()));
        scene.Render(engine.world());
        Frame frame{width, height, {}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) frame.pixels.push_back(canvas.Pixel(x, y));
        }
        return frame;
    }
};

// Stepped edges lie a whole pixel's colour away from the fine frame's mean wherever the step
// falls the other way; filtered ones follow the mean. Over the 3175 edge pixels of this frame
// geometry lies 39.0 levels away on average and copies 22.8.
TEST_F(SoftwareBattlePictureTest, CopiedTurnedSpritesComeCloserToAFinerDrawingAtTheirEdges) {
    const Frame fine = Draw(kFine * kWidth, kFine * kHeight, Drawing::kGeometry);
    const Frame stepped = Draw(kWidth, kHeight, Drawing::kGeometry);
    const Frame copied = Draw(kWidth, kHeight, Drawing::kCopies);
    const EdgeMeasure measure(fine, TurnedSprites());
    ASSERT_GT(measure.edges(), 1000u) << "turned sprites are in view";
    const double steppedDifference = measure.Difference(stepped);
    const double copiedDifference = measure.Difference(copied);
    EXPECT_LT(copiedDifference, 0.7 * steppedDifference)
        << "mean difference at the edges: copied " << copiedDifference << ", as geometry "
        << steppedDifference;
}

}  // namespace
