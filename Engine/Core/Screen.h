#pragma once

#include <algorithm>

#include "Engine/Core/RunState.h"

namespace zk {

// A rectangle in screen pixels, origin at the bottom-left.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Size of the drawing surface in pixels, as set by the back end (the headless one keeps the
// 1080 x 1920 design screen).
//
// The play area is the design screen scaled to the largest size that fits the surface and
// centred on it: the same on every target and every shape, so what the game lays out in it is
// always wholly visible. What lies beyond it, at the sides of a wide surface or above and below
// a tall one, shows only background.
class Screen {
public:
    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;

    static int width() { return size().width; }
    static int height() { return size().height; }
    static void SetSize(int width, int height) { size() = {width, height}; }

    // Screen pixels per design pixel.
    static float playScale() {
        return std::min(static_cast<float>(width()) / kDesignWidth,
                        static_cast<float>(height()) / kDesignHeight);
    }
    static PixelRect playArea() {
        const float w = kDesignWidth * playScale();
        const float h = kDesignHeight * playScale();
        return {(width() - w) * 0.5f, (height() - h) * 0.5f, w, h};
    }

private:
    // The run's surface; a run starts on the design screen.
    struct Size {
        int width = kDesignWidth;
        int height = kDesignHeight;
    };
    static Size& size() { return RunState::Current().part<Size>(); }
};

}  // namespace zk
