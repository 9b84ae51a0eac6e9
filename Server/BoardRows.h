#pragma once

#include <functional>
#include <vector>

#include "Server/Storage.h"

namespace zk::server {

// The queries for a board's rows, shared by both back ends. Rows come in the board's order:
// higher scores first, equal scores earliest first, then by player id. Each query walks the
// board's index from one point, so its cost is the rows it returns, not the board's size.
// Parameters: ?1 board, ?2 span, ?3 period, ?4 score; the same-score queries take ?5 time,
// ?6 player, ?7 limit, the others ?5 limit.
struct BoardRowsSql {
    // ?4 is the limit here.
    static constexpr const char* kFromTop =
        "SELECT p.name, b.score, b.time FROM bests b JOIN players p ON p.id = b.player"
        " WHERE b.board = ?1 AND b.span = ?2 AND b.period = ?3"
        " ORDER BY b.score DESC, b.time, b.player LIMIT ?4";
    // The player's own row and the rows after it with the same score.
    static constexpr const char* kSameScoreFrom =
        "SELECT p.name, b.score, b.time FROM bests b JOIN players p ON p.id = b.player"
        " WHERE b.board = ?1 AND b.span = ?2 AND b.period = ?3 AND b.score = ?4"
        " AND (b.time, b.player) >= (?5, ?6) ORDER BY b.time, b.player LIMIT ?7";
    // The rows before the player's with the same score, nearest first.
    static constexpr const char* kSameScoreBefore =
        "SELECT p.name, b.score, b.time FROM bests b JOIN players p ON p.id = b.player"
        " WHERE b.board = ?1 AND b.span = ?2 AND b.period = ?3 AND b.score = ?4"
        " AND (b.time, b.player) < (?5, ?6) ORDER BY b.time DESC, b.player DESC LIMIT ?7";
    static constexpr const char* kLowerScores =
        "SELECT p.name, b.score, b.time FROM bests b JOIN players p ON p.id = b.player"
        " WHERE b.board = ?1 AND b.span = ?2 AND b.period = ?3 AND b.score < ?4"
        " ORDER BY b.score DESC, b.time, b.player LIMIT ?5";
    // Nearest first.
    static constexpr const char* kHigherScores =
        "SELECT p.name, b.score, b.time FROM bests b JOIN players p ON p.id = b.player"
        " WHERE b.board = ?1 AND b.span = ?2 AND b.period = ?3 AND b.score > ?4"
        " ORDER BY b.score, b.time DESC, b.player DESC LIMIT ?5";
};

// Runs one of the queries above for the player's row with the limit given; `sameScore` says
// which parameters it takes.
using BoardRowsQuery =
    std::function<std::vector<BoardRow>(const char* sql, bool sameScore, int limit)>;

// `limit` rows centred on the player's row, filled from the other side near either end.
std::vector<BoardRow> RowsAroundPlayer(const BoardRowsQuery& query, int limit);

}  // namespace zk::server
