#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Services/ScoreReport.h"

namespace zk {

// How much of a leaderboard's history the local game service keeps: its best report (the
// first to reach the highest score) and its last kLast reports, oldest first. A board thus
// stays the same small size however long the game is played, and its best is never lost.
class KeptReports {
public:
    static constexpr std::size_t kLast = 50;

    // Appends the report and drops what is no longer kept.
    static void Add(std::vector<ScoreReport>& reports, const ScoreReport& report);
    // Drops what is not kept (a history written before the bound, or by hand).
    static void Trim(std::vector<ScoreReport>& reports);
};

}  // namespace zk
