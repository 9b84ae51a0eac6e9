#pragma once

#include <SDL.h>

#include <memory>

#include "Engine/Render/Software/CopyDrawer.h"
#include "Engine/Render/Software/GeometryDrawer.h"

// The two ways a software renderer's target can be given its quads, for comparing them.
enum class Drawing { kGeometry, kCopies };

inline const char* NameOf(Drawing drawing) {
    return drawing == Drawing::kCopies ? "copied" : "geometry";
}

inline std::unique_ptr<zk::QuadDrawer> MakeDrawer(Drawing drawing, SDL_Renderer* renderer) {
    if (drawing == Drawing::kCopies) return std::make_unique<zk::CopyDrawer>(renderer);
    return std::make_unique<zk::GeometryDrawer>();
}
