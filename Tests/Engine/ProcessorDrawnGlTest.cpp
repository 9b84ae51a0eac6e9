/*
 * Feeds renderer names of the kind OpenGL reports to ProcessorDrawnGl and checks that Mesa's
 * software drivers are told apart from hardware ones.
 */
#include <gtest/gtest.h>

#include "Engine/Platform/ProcessorDrawnGl.h"

namespace {

TEST(ProcessorDrawnGlTest, OnlyMesasProcessorDriversAreNamed) {
    struct Case {
        const char* glRenderer;
        bool processorDrawn;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        // Hardware drivers built with LLVM name it too, but not llvmpipe.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    // The rows share one assertion, so a failure prints the renderer name in quotes to show which
    // row it was.
    for (const Case& c : cases) {
        EXPECT_EQ(zk::ProcessorDrawnGl(c.glRenderer), c.processorDrawn)
            << '"' << c.glRenderer << '"';
    }
}

}  // namespace
