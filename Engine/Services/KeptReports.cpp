/*
 * Bounds a score history by rebuilding it: the last kLast reports, preceded by the best one when
 * its score is not among those.
 */
#include "Engine/Services/KeptReports.h"

#include <algorithm>
#include <iterator>

namespace zk {

namespace {

bool LowerScore(const ScoreReport& a, const ScoreReport& b) { return a.score < b.score; }

}  // namespace

void KeptReports::Add(std::vector<ScoreReport>& reports, const ScoreReport& report) {
    reports.push_back(report);
    Trim(reports);
}

void KeptReports::Trim(std::vector<ScoreReport>& reports) {
    if (reports.size() <= kLast) return;
    const auto last = std::prev(reports.end(), static_cast<std::ptrdiff_t>(kLast));
    const auto best = std::max_element(reports.begin(), reports.end(), LowerScore);
    // Scores are compared, not positions: if an old best of 90 is repeated within the last 50, the
    // old report goes; otherwise it stays in front, making 51.
    const bool bestIsRecent =
        std::max_element(last, reports.end(), LowerScore)->score == best->score;
    std::vector<ScoreReport> kept;
    kept.reserve(kLast + 1);
    if (!bestIsRecent) kept.push_back(*best);
    kept.insert(kept.end(), last, reports.end());
    reports = std::move(kept);
}

}  // namespace zk
