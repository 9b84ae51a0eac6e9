#pragma once

#include "Engine/Platform/Backend.h"

namespace zk {

// Runs without window or audio device on a virtual design-size screen: frames of a fixed
// duration, as fast as the machine allows, with input from the replay and the autoplayer.
class HeadlessBackend : public Backend {
public:
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;

    int Run(Engine& engine, const RunOptions& options) override;
};

}  // namespace zk
