#pragma once

#include <string_view>

struct SDL_Renderer;

namespace zk {

// The driver name of an SDL renderer ("opengl", "software", …); "unknown" when SDL cannot say.
// Back-end private.
std::string_view RendererName(SDL_Renderer* renderer);

}  // namespace zk
