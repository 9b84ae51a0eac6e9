#pragma once

namespace zk {

// Linear RGBA in 0..1, the way scene files write tints.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const Color&) const = default;
};

}  // namespace zk
