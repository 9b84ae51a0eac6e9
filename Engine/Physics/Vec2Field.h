#pragma once

#include <string_view>

#include "Engine/Core/FieldVisitor.h"

namespace zk {

// Scene files write 2D values as [x, y], which the visitor reads as a 3D value with z = 0.
inline void VisitVec2(FieldVisitor& v, std::string_view name, Vec2& value) {
    Vec3 wide{value.x, value.y};
    v.Field(name, wide);
    value = {wide.x, wide.y};
}

}  // namespace zk
