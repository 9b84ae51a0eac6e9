#pragma once

#include "Engine/Platform/FramePresenter.h"

namespace zk {

// Presents by swapping buffers (SDL_RenderPresent): the back buffer's pixels are undefined
// afterwards, so every changed frame is drawn whole. Back-end private.
class SwapPresenter : public FramePresenter {
public:
    explicit SwapPresenter(SDL_Renderer* renderer);

    bool KeepsPicture() const override { return false; }
    bool Paced() const override { return vsync_; }
    bool Present(const DamageRegion& damage) override;
    std::string Name() const override;

private:
    SDL_Renderer* renderer_;
    bool vsync_;
};

}  // namespace zk
