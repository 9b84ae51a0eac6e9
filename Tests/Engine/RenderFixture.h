#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/World.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Pipeline/SceneRenderer.h"
#include "Engine/Render/Software/SoftwareCanvas.h"
#include "Engine/Render/SpriteRenderer.h"

// A 1080 x 1920 software-rendered frame of a world built in code, with the test sprites of
// Tests/data/RenderAssets (plain squares named by colour) ahead of the game's assets. The
// default camera shows 100 pixels per world unit with the origin at the centre.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    static constexpr Uint32 kBlack = 0xFF000000;
    static constexpr Uint32 kRed = 0xFFFF0000;
    static constexpr Uint32 kBlue = 0xFF0000FF;
    static constexpr Uint32 kGreen = 0xFF00FF00;

    RenderFixture() : saved_(zk::Assets::SearchDirs()) {
        std::vector<std::filesystem::path> dirs{std::filesystem::path(ZELVIK_SOURCE_DIR) /
                                                "Tests/data/RenderAssets"};
        dirs.insert(dirs.end(), saved_.begin(), saved_.end());
        zk::Assets::SetSearchDirs(dirs);
        zk::Screen::SetSize(kWidth, kHeight);
    }
    ~RenderFixture() override { zk::Assets::SetSearchDirs(saved_); }

    zk::GameObject& Object(const std::string& name, zk::Vec3 position) {
        zk::GameObject& o = engine_.world().CreateObject(name);
        o.transform().setPosition(position);
        return o;
    }

    zk::SpriteRenderer& Sprite(const std::string& sprite, zk::Vec3 position, float size = 2.0f) {
        auto& r = Object(sprite, position).AddComponent<zk::SpriteRenderer>();
        r.sprite = sprite;
        r.size = {size, size, 0};
        return r;
    }

    void Draw() { scene_.Render(engine_.world()); }

    // The pixel showing a world point.
    Uint32 At(float x, float y) const {
        const zk::Vec3 s = zk::Camera::main().WorldToScreenPoint({x, y, 0});
        return canvas_.Pixel(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }
    Uint32 Pixel(int x, int y) const { return canvas_.Pixel(x, y); }
    // Pixels of a colour along a row or a column of the frame (top-left origin).
    int CountInRow(int y, Uint32 color) const {
        int n = 0;
        for (int x = 0; x < kWidth; ++x) n += canvas_.Pixel(x, y) == color;
        return n;
    }
    int CountInColumn(int x, Uint32 color) const {
        int n = 0;
        for (int y = 0; y < kHeight; ++y) n += canvas_.Pixel(x, y) == color;
        return n;
    }
    // Pixels that are not background black in a box of the frame.
    int LitIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += (canvas_.Pixel(x, y) & 0xFFFFFF) != 0;
        }
        return n;
    }

    std::vector<std::filesystem::path> saved_;
    zk::Engine engine_;
    zk::SoftwareCanvas canvas_{kWidth, kHeight};
    zk::SceneRenderer scene_{canvas_.renderer()};
};
