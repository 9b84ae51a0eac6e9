#include "Engine/Platform/GlxCopyPresenter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

#include "Engine/Platform/RendererName.h"

namespace zk {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using QueryExtensions = const char* (*)(Display* display, int screen);
using QueryDrawable = void (*)(Display* display, Window drawable, int attribute, unsigned* value);
using CopySubBuffer = void (*)(Display* display, Window drawable, int x, int y, int width,
                               int height);

// GLX's attribute names for a drawable's size (GL/glx.h), as the X server has it.
constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;

// Extension names are separated by spaces; a name must match whole, not as a prefix.
bool HasExtension(std::string_view list, std::string_view name) {
    for (std::size_t at = list.find(name); at != std::string_view::npos;
         at = list.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) {
            return true;
        }
    }
    return false;
}

}  // namespace
#endif

std::unique_ptr<GlxCopyPresenter> GlxCopyPresenter::Open(SDL_Window* window,
                                                         SDL_Renderer* renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (RendererName(renderer) != "opengl" || !SDL_GetWindowWMInfo(window, &wm) ||
        wm.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    const auto query =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy =
        reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    const auto queryDrawable =
        reinterpret_cast<QueryDrawable>(SDL_GL_GetProcAddress("glXQueryDrawable"));
    Display* display = wm.info.x11.display;
    const char* extensions = query ? query(display, DefaultScreen(display)) : nullptr;
    if (!copy || !queryDrawable || !extensions ||
        !HasExtension(extensions, "GLX_MESA_copy_sub_buffer")) {
        return nullptr;
    }
    const Window drawable = wm.info.x11.window;
    return std::unique_ptr<GlxCopyPresenter>(new GlxCopyPresenter(
        window, renderer,
        [copy, display, drawable](int x, int y, int w, int h) {
            copy(display, drawable, x, y, w, h);
        },
        [queryDrawable, display, drawable] {
            unsigned width = 0;
            unsigned height = 0;
            queryDrawable(display, drawable, kGlxWidth, &width);
            queryDrawable(display, drawable, kGlxHeight, &height);
            return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
        }));
#else
    (void)window;
    (void)renderer;
    return nullptr;
#endif
}

bool GlxCopyPresenter::Present(const DamageRegion& damage) {
    // SDL queues its drawing; the copy must see all of it.
    SDL_RenderFlush(renderer_);
    if (checkSize_) {
        const SDL_Point size = size_();
        if (size.x != damage.width() || size.y != damage.height()) {
            Resized();
            return false;
        }
        checkSize_ = false;
    }
    // GLX counts rows from the bottom of the window.
    for (const SDL_Rect& r : damage.rects()) {
        copy_(r.x, damage.height() - r.y - r.h, r.w, r.h);
    }
    return true;
}

void GlxCopyPresenter::Resized() {
    // Mesa's processor-drawn OpenGL asks the server for the window's size again only after a
    // swap. The swap shows the last frame once more, whole, which the next frame replaces.
    SDL_RenderFlush(renderer_);
    SDL_GL_SwapWindow(window_);
    checkSize_ = true;
}

}  // namespace zk
