#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/WindowedBackend.h"
#include "Tests/Engine/RenderFixture.h"
#include "Tests/Engine/TempFolder.h"

namespace window_test {

// Notes the touches, button presses and application calls the window delivers, and quits once
// every touch has ended.
class Witness : public zk::Component {
    ZK_COMPONENT(Witness)
public:
    void Update() override {
        for (int i = 0; i < zk::Input::touchCount(); ++i) touches.push_back(zk::Input::GetTouch(i));
        if (zk::Input::GetMouseButtonDown(0)) pressedAt.push_back(zk::Input::mousePosition());
        if (zk::Input::mouseScrollDelta() != 0.0f)
            scrolls.push_back({zk::Input::mouseScrollDelta(), zk::Input::scrollPosition()});
        if (zk::Input::touchCount() > 0 && !zk::Input::GetMouseButton(0))
            zk::Engine::Current().Quit();
    }
    void OnApplicationPause(bool paused) override {
        pauses.push_back(paused);
        pausedAtFrame.push_back(zk::Time::frameCount());
        pausedAtTime.push_back(zk::Time::timeExact());
    }
    void OnApplicationQuit() override { ++quits; }

    std::vector<zk::Touch> touches;
    // The pointer in each frame in which the button went down.
    std::vector<zk::Vec2> pressedAt;
    struct Scrolled {
        float notches;
        zk::Vec2 at;
    };
    // The wheel's turns, a frame's together.
    std::vector<Scrolled> scrolls;
    std::vector<bool> pauses;
    std::vector<long long> pausedAtFrame;
    std::vector<double> pausedAtTime;
    int quits = 0;
};

// A picture of the frame as an ARGB surface.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    }
    int LitIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += (At(x, y) & 0xFFFFFF) != 0;
        }
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class WindowedBackendTest : public RenderFixture {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display (the test script starts Xvfb)";
        unsetenv("SDL_VIDEODRIVER");
    }

    int Run(zk::RunOptions& options) { return zk::WindowedBackend().Run(engine_, options); }

    Witness& witness_ = engine_.world().CreateObject("Witness").AddComponent<Witness>();
    TempFolder folder_;
};

// The window drawn by one of SDL's renderers, each shown by its own way of presenting only
// what changed: Mesa under Xvfb offers GLX_MESA_copy_sub_buffer to the OpenGL one. A null
// driver leaves the choice to the back end, which takes the software renderer where OpenGL is
// drawn by the processor, as under Xvfb.
struct Showing {
    const char* driver;
    const char* renderer;
    const char* shownBy;
};

inline std::string NameOf(const Showing& showing) {
    return showing.driver ? showing.driver : "chosen";
}
inline void PrintTo(const Showing& showing, std::ostream* os) { *os << NameOf(showing); }

class WindowShowingTest : public WindowedBackendTest,
                          public ::testing::WithParamInterface<Showing> {
protected:
    void SetUp() override {
        WindowedBackendTest::SetUp();
        if (GetParam().driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam().driver);
    }
    void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

}  // namespace window_test
