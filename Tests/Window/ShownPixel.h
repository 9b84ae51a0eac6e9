#pragma once

#include <SDL.h>

// The colour the X server shows at a pixel of the game's window, as ARGB (0 when there is no
// X11 window or the pixel lies outside it): what the player sees, which for a window presented by
// copying parts of its back buffer may differ from the back buffer itself. Kept apart from the
// tests because Xlib's macros clash with GoogleTest's names.
Uint32 ShownPixel(int x, int y);
// The game's window: the one window open in the process; null when there is none.
SDL_Window* GameWindow();
// The X window of the game's window, 0 when there is none. Main thread only.
unsigned long GameWindowId();
