/*
 * Reads pixels, counts near-white areas, reads window hints and puts up a covering window, all
 * over a second Xlib connection. A failed connect leaves display_ null, and every method then
 * returns zeros or does nothing. The calls that change the screen or the focus end in XSync, so
 * the server has handled them before the test goes on.
 */
#include "XClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Keeps the low 24 bits and sets alpha to opaque: 0x123456 becomes 0xFF123456.
Uint32 Argb(unsigned long pixel) { return 0xFF000000u | static_cast<Uint32>(pixel & 0xFFFFFFu); }

// Each channel must reach 200 on its own: 0xFFC8C8C8 counts, 0xFFFFFFC7 does not, its blue being
// 199.
bool NearWhite(Uint32 argb) {
    constexpr Uint32 kLow = 200;
    return ((argb >> 16) & 0xFF) >= kLow && ((argb >> 8) & 0xFF) >= kLow && (argb & 0xFF) >= kLow;
}

}  // namespace

XClient::XClient() : display_(XOpenDisplay(nullptr)) {}

XClient::~XClient() {
    if (!display_) return;
    if (cover_) XDestroyWindow(display_, cover_);
    XCloseDisplay(display_);
}

Uint32 XClient::Pixel(unsigned long window, int x, int y) {
    if (!display_) return 0;
    XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const Uint32 pixel = Argb(XGetPixel(image, 0, 0));
    XDestroyImage(image);
    return pixel;
}

int XClient::NearWhiteIn(unsigned long window, const SDL_Rect& area) {
    if (!display_) return 0;
    // The area must lie inside a viewable window; otherwise the server answers BadMatch, which
    // Xlib's default error handler ends the process on.
    XImage* image = XGetImage(display_, window, area.x, area.y, static_cast<unsigned>(area.w),
                              static_cast<unsigned>(area.h), AllPlanes, ZPixmap);
    if (!image) return 0;
    int n = 0;
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) n += NearWhite(Argb(XGetPixel(image, x, y)));
    }
    XDestroyImage(image);
    return n;
}

void XClient::Cover(const SDL_Rect& area) {
    if (!display_) return;
    const int screen = DefaultScreen(display_);
    XSetWindowAttributes attributes{};
    // Placed and raised by itself: the test display runs no window manager.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display_, screen);
    cover_ = XCreateWindow(display_, RootWindow(display_, screen), area.x, area.y,
                           static_cast<unsigned>(area.w), static_cast<unsigned>(area.h), 0,
                           CopyFromParent, InputOutput, CopyFromParent,
                           CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display_, cover_);
    XSync(display_, False);
    // Only a viewable window can take the focus, so this comes after the mapping.
    Focus(cover_);
}

void XClient::Uncover() {
    if (!display_ || !cover_) return;
    XDestroyWindow(display_, cover_);
    // Zero marks the window as gone, so neither a second Uncover nor the destructor destroys it
    // again.
    cover_ = 0;
    XSync(display_, False);
}

SDL_Point XClient::IconSize(unsigned long window) {
    if (!display_) return {};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display_, "_NET_WM_ICON", False);
    // Reads two 32-bit items from offset 0: the first icon's width and height, which come before
    // its pixels. A window without the property still gives Success, with a count of 0.
    if (XGetWindowProperty(display_, window, icon, 0, 2, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) != Success ||
        !data || count < 2) {
        if (data) XFree(data);
        return {};
    }
    // 32-bit properties come as longs.
    const auto* values = reinterpret_cast<const long*>(data);
    const SDL_Point size{static_cast<int>(values[0]), static_cast<int>(values[1])};
    XFree(data);
    return size;
}

SDL_Point XClient::MinimumSize(unsigned long window) {
    if (!display_) return {};
    XSizeHints hints{};
    long supplied = 0;
    // Hints can be set without a minimum size, so the flag is checked before the fields are used.
    if (!XGetWMNormalHints(display_, window, &hints, &supplied) || !(hints.flags & PMinSize))
        return {};
    return {hints.min_width, hints.min_height};
}

void XClient::Focus(unsigned long window) {
    if (!display_) return;
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}
