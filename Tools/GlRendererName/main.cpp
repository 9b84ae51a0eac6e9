// Prints the GL_RENDERER string of the OpenGL context that SDL's accelerated renderer makes for
// a hidden window on this display, then a newline; prints nothing and ends with status 1 when
// there is no such context. The windowed game runs it at start-up, so that loading the OpenGL
// driver costs this short-lived process its memory rather than the game's.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>

namespace {

// GL/gl.h's name for the driver's name string.
constexpr unsigned kGlRenderer = 0x1F01;

const char* ReadGlRenderer() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // As the game's renderer asks: a depth buffer can make Mesa take another path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window || !SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) ||
        !SDL_GL_GetCurrentContext()) {
        return nullptr;
    }
    using GetString = const unsigned char* (*)(unsigned name);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return reinterpret_cast<const char*>(name);
}

}  // namespace

int main() {
    const char* name = ReadGlRenderer();
    if (name) std::printf("%s\n", name);
    std::fflush(stdout);
    // The game waits only for the line. Unloading the driver would cost time for nothing, and
    // Mesa's caches, kept for the display's life, would count as leaks in sanitizer builds.
    _exit(name ? 0 : 1);
}
