#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/Pictures/TexturePicture.h"
#include "Engine/Render/Pipeline/Backdrop.h"
#include "Engine/Render/Pipeline/DrawList.h"
#include "Engine/Render/Software/CopyDrawer.h"
#include "Engine/Render/Software/SoftwareCanvas.h"

namespace {

std::string FormatName(SDL_Texture* texture) {
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    return SDL_GetPixelFormatName(format);
}

// The picture format the backdrop kept on `renderer`, after one opaque quad stayed put.
std::string KeptFormat(SDL_Renderer* renderer) {
    SDL_Surface* grey = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(grey, nullptr, 0xFF808080);
    const zk::TexturePicture picture = zk::MakeTexturePicture(renderer, grey);
    const SDL_Color c{255, 255, 255, 255};
    zk::DrawList list;
    list.Reset(40, 30);
    list.Quad(
        picture.texture,
        {{{{0, 0}, c, {0, 0}}, {{8, 0}, c, {1, 0}}, {{8, 8}, c, {1, 1}}, {{0, 8}, c, {0, 1}}}});
    zk::CopyDrawer drawer(renderer);
    zk::Backdrop backdrop(renderer, drawer);
    for (int frame = 0; frame < zk::Backdrop::kSteadyFrames; ++frame) backdrop.Update(list, list);
    const std::string format = backdrop.picture() ? FormatName(backdrop.picture()) : "none";
    backdrop.Forget();
    SDL_DestroyTexture(picture.texture);
    return format;
}

// On a window the picture is kept in the window's own format, which the software renderer
// copies back with a plain memory copy where a damaged part starts; ARGB8888 onto the window's
// XRGB8888 would be converted pixel by pixel instead. Without a window it is ARGB8888.
TEST(BackdropTest, ThePictureIsKeptInTheFormatOfTheWindow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("backdrop", 0, 0, 40, 30, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    EXPECT_EQ(KeptFormat(renderer), SDL_GetPixelFormatName(SDL_GetWindowPixelFormat(window)));
    EXPECT_NE(KeptFormat(renderer), "SDL_PIXELFORMAT_ARGB8888") << "the window has no alpha";
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    zk::SoftwareCanvas canvas(40, 30);
    EXPECT_EQ(KeptFormat(canvas.renderer()), "SDL_PIXELFORMAT_ARGB8888");
}

}  // namespace
