#pragma once

#include <chrono>
#include <cstdint>

namespace zk {

// One score reported to a leaderboard, with the UTC moment of the report.
struct ScoreReport {
    std::int64_t score = 0;
    std::chrono::sys_seconds time;

    bool operator==(const ScoreReport&) const = default;
};

}  // namespace zk
