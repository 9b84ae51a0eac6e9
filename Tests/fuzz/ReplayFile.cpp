// The replay file reader: any text either gives events in time order, at finite non-negative
// times and positions, or an error naming the file and line.

#include "Engine/Input/ReplayFile.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<zk::ReplayEvent> events;
    try {
        events = zk::ReplayFile::Parse(FuzzText(data, size), "fuzz.replay");
    } catch (const std::runtime_error& e) {
        FuzzCheck(std::string(e.what()).starts_with("fuzz.replay:"), "errors name the file");
        return 0;
    }
    double last = 0.0;
    for (const zk::ReplayEvent& event : events) {
        FuzzCheck(std::isfinite(event.time) && event.time >= last, "times never go back");
        FuzzCheck(std::isfinite(event.position.x) && std::isfinite(event.position.y),
                  "positions are finite");
        FuzzCheck(event.line >= 1, "events know their line");
        last = event.time;
    }
    return 0;
}
