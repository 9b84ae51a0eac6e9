#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Vec3.h"

namespace zk {

// One timed pointer event of a replay, always for touch 0.
struct ReplayEvent {
    enum class Kind { Down, Move, Up };

    double time = 0.0;  // seconds of game time
    Kind kind = Kind::Down;
    Vec2 position;  // screen pixels as the file gives them: origin top-left, y down
    int line = 0;   // where the event stands in its file, for messages
};

// Reads replay files: one event per line, "TIME down|up|move X Y", with blank lines and lines
// starting with '#' allowed, and times that never go back. Any other line is an error naming
// the file and line.
class ReplayFile {
public:
    // Throws std::runtime_error "<name>:<line>: <reason>".
    static std::vector<ReplayEvent> Parse(std::string_view text, const std::string& name);
    // As Parse; an unreadable file is an error naming it.
    static std::vector<ReplayEvent> Read(const std::filesystem::path& file);
};

}  // namespace zk
