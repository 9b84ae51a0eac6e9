/*
 * Builds a page of a board around one player from two walks that start at that player's row, one
 * up the board and one down. Both walks use up the equal scores before moving on to other scores,
 * and the two results are then balanced in memory to fit the limit.
 */
#include "Server/BoardRows.h"

#include <algorithm>

namespace zk::server {

namespace {

// Up to `limit` rows from the same score's query, then from the next scores'.
std::vector<BoardRow> RowsOneWay(const BoardRowsQuery& query, const char* sameScore,
                                 const char* otherScores, int limit) {
    std::vector<BoardRow> rows = query(sameScore, true, limit);
    const int missing = limit - static_cast<int>(rows.size());
    if (missing > 0) {
        const std::vector<BoardRow> more = query(otherScores, false, missing);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

}  // namespace

std::vector<BoardRow> RowsAroundPlayer(const BoardRowsQuery& query, int limit) {
    std::vector<BoardRow> before = limit > 1 ? RowsOneWay(query, BoardRowsSql::kSameScoreBefore,
                                                          BoardRowsSql::kHigherScores, limit - 1)
                                             : std::vector<BoardRow>{};
    const std::vector<BoardRow> after =
        RowsOneWay(query, BoardRowsSql::kSameScoreFrom, BoardRowsSql::kLowerScores, limit);
    const std::size_t wanted = static_cast<std::size_t>(limit);
    std::size_t take = std::min(before.size(), wanted / 2);
    // With limit 10, 9 rows before and 3 from the player's on, half gives 5, but 3 rows cannot
    // fill the other 5, so 7 are taken and the page still has 10.
    if (after.size() < wanted - take) take = std::min(before.size(), wanted - after.size());
    // These rows are nearest first: cutting the tail drops the farthest, and the reversed copy
    // below restores the board's order.
    before.resize(take);
    std::vector<BoardRow> rows(before.rbegin(), before.rend());
    const std::size_t rest = std::min(after.size(), wanted - rows.size());
    rows.insert(rows.end(), after.begin(), after.begin() + static_cast<std::ptrdiff_t>(rest));
    return rows;
}

}  // namespace zk::server
