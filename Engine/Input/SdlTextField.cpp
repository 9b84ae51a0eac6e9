#include <SDL.h>

#include "Engine/Input/TextEntry.h"

// The window's text field: SDL's text input, which also places an input method's candidate
// window beside the field.
namespace zk::TextField {

namespace {

int OnEvent(void*, SDL_Event* event) {
    if (event->type == SDL_TEXTINPUT) TextEntry::Type(event->text.text);
    if (event->type != SDL_KEYDOWN) return 0;
    switch (event->key.keysym.sym) {
        case SDLK_BACKSPACE:
            TextEntry::Erase();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            TextEntry::Submit();
            break;
        case SDLK_ESCAPE:
            TextEntry::Cancel();
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace

void Open(const std::string&, std::size_t, TextEntry::Area area) {
    SDL_DelEventWatch(OnEvent, nullptr);
    SDL_AddEventWatch(OnEvent, nullptr);
    SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Close() {
    SDL_StopTextInput();
    SDL_DelEventWatch(OnEvent, nullptr);
}

void Poll() {}

}  // namespace zk::TextField
