#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace zk {

// Asks the OpenGL driver SDL would draw a window with for its name (GL_RENDERER), through the
// helper program zelvik-gl-renderer beside this one: loading an OpenGL driver costs a process
// its memory for good (Mesa's llvmpipe brings LLVM: some 70 MB resident, which would stay this
// process's peak even once unloaded). The helper starts at once and answers while the caller
// opens its window. Back-end private.
class GlRendererProbe {
public:
    GlRendererProbe();
    ~GlRendererProbe();
    GlRendererProbe(const GlRendererProbe&) = delete;
    GlRendererProbe& operator=(const GlRendererProbe&) = delete;

    // Waits for the child's answer; null when it has none (no OpenGL renderer, no display) or
    // gives none in time.
    std::optional<std::string> Answer();

private:
    pid_t child_ = -1;
    int answer_ = -1;
};

}  // namespace zk
