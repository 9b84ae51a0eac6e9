#pragma once

#include <string>

#include "Engine/Render/Text/FontMaterial.h"

namespace zk {

// A font as texts refer to it: its name (the entry of Assets/Fonts/fonts.json) and its own
// material, whose main texture is the font's glyph atlas and whose name is the font's name
// followed by " Material" (what a mesh renderer showing this font carries).
struct FontAsset {
    std::string name;
    FontMaterial material;
};

}  // namespace zk
