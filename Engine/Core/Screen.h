#pragma once

namespace zk {

// Size of the drawing surface in pixels, as set by the back end (the headless one keeps the
// 1080 x 1920 design screen).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

}  // namespace zk
