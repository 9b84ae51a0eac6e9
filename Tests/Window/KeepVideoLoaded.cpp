#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Holds SDL's video subsystem and GL library for the whole test run. Mesa's drivers keep
// caches for the life of the display; closing the display unmaps the driver, after which the
// leak checker sees those caches as lost and cannot name their library to suppress them.
class KeepVideoLoaded : public ::testing::Environment {
public:
    void SetUp() override {
        if (SDL_getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            SDL_GL_LoadLibrary(nullptr);
        }
    }
};

const auto* const kKeepVideoLoaded = ::testing::AddGlobalTestEnvironment(new KeepVideoLoaded);

}  // namespace
