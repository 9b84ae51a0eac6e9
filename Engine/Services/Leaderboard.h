#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Services/ScoreReport.h"

namespace zk {

// One leaderboard as the leaderboard display lists it. Higher scores are better.
struct Leaderboard {
    std::string id;
    // Empty when the service knows no title for the id.
    std::string title;
    // Nothing until a score has been reported.
    std::optional<std::int64_t> best;
    // Oldest first.
    std::vector<ScoreReport> reports;
};

}  // namespace zk
