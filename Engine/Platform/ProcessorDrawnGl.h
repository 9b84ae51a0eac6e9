#pragma once

#include <string_view>

namespace zk {

// Whether an OpenGL driver, named by its GL_RENDERER string, draws on the processor (Mesa's
// llvmpipe, softpipe and swrast: virtual machines, old laptops, small boards, Xvfb). There SDL's
// software renderer draws the same frames for less processor time and memory, and loads no
// OpenGL driver. Back-end private.
bool ProcessorDrawnGl(std::string_view glRenderer);

}  // namespace zk
