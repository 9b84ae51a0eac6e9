#pragma once

#include <vector>

#include "Server/Storage.h"

namespace zk::server {

// The queries for a board's rows, shared by both back ends ($n parameters, which SQLite numbers
// by first appearance, so the same text serves it). Rows come in the board's order: higher
// scores first, equal scores earliest first, then by player id. $1 board, $2 span, $3 period.
struct BoardRowsSql {
    // $4 limit.
    static constexpr const char* kFromTop =
        "SELECT p.name, b.score, b.time FROM bests b JOIN players p ON p.id = b.player"
        " WHERE b.board = $1 AND b.span = $2 AND b.period = $3"
        " ORDER BY b.score DESC, b.time, b.player LIMIT $4";
    // The player's own row ($4 score, $5 time, $6 player) and those after it; $7 limit.
    static constexpr const char* kFrom =
        "SELECT p.name, b.score, b.time FROM bests b JOIN players p ON p.id = b.player"
        " WHERE b.board = $1 AND b.span = $2 AND b.period = $3 AND (b.score < $4 OR (b.score = $4"
        " AND (b.time > $5 OR (b.time = $5 AND b.player >= $6))))"
        " ORDER BY b.score DESC, b.time, b.player LIMIT $7";
    // The rows before the player's, nearest first.
    static constexpr const char* kBefore =
        "SELECT p.name, b.score, b.time FROM bests b JOIN players p ON p.id = b.player"
        " WHERE b.board = $1 AND b.span = $2 AND b.period = $3 AND (b.score > $4 OR (b.score = $4"
        " AND (b.time < $5 OR (b.time = $5 AND b.player < $6))))"
        " ORDER BY b.score, b.time DESC, b.player DESC LIMIT $7";
};

// `limit` rows centred on the player's: `before` (up to limit - 1 rows, nearest first) and
// `after` (up to limit rows, the player's first), filled from the other side near either end.
std::vector<BoardRow> CentredRows(std::vector<BoardRow> before, const std::vector<BoardRow>& after,
                                  int limit);

}  // namespace zk::server
