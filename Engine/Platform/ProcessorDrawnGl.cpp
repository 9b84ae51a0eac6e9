/*
 * Searches the whole string for each listed driver name, case-sensitively, so "Mesa llvmpipe"
 * matches while a name containing none of the three gives false.
 */
#include "Engine/Platform/ProcessorDrawnGl.h"

#include <algorithm>
#include <array>

namespace zk {

bool ProcessorDrawnGl(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 3> kProcessorDrivers = {"llvmpipe", "softpipe",
                                                                   "swrast"};
    return std::any_of(kProcessorDrivers.begin(), kProcessorDrivers.end(),
                       [glRenderer](std::string_view driver) {
                           return glRenderer.find(driver) != std::string_view::npos;
                       });
}

}  // namespace zk
