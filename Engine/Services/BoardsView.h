#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// The stretch of time a leaderboard counts: every score, this week's (from Monday 00:00 UTC) or
// today's (from 00:00 UTC).
enum class LeaderboardSpan { AllTime, Weekly, Daily };

// "all", "weekly", "daily": the names the game service uses.
constexpr std::string_view SpanName(LeaderboardSpan span) {
    switch (span) {
        case LeaderboardSpan::Weekly:
            return "weekly";
        case LeaderboardSpan::Daily:
            return "daily";
        case LeaderboardSpan::AllTime:
            break;
    }
    return "all";
}

// One line of a leaderboard's top. Equal scores share a rank.
struct BoardRow {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;

    bool operator==(const BoardRow&) const = default;
};

// One leaderboard in one span, as the leaderboard board shows it.
struct BoardStanding {
    static constexpr int kTopRows = 10;

    std::string id;
    // Players with a score in the span.
    std::int64_t players = 0;
    // The local player's best and rank in the span; nothing before their first score in it.
    std::optional<std::int64_t> best;
    std::optional<std::int64_t> rank;
    // Best first, at most kTopRows.
    std::vector<BoardRow> top;
};

// What the game service last learnt of every leaderboard for one span.
struct BoardsView {
    enum class State {
        // Asked for and not yet answered.
        Loading,
        Ready,
        // The service could not be reached: nothing but the device's own scores to show.
        Offline,
    };

    State state = State::Loading;
    LeaderboardSpan span = LeaderboardSpan::AllTime;
    std::vector<BoardStanding> boards;
    // Changes whenever anything above does, so a display redraws only then.
    std::uint64_t revision = 0;

    // The board of `id`, or null when the view has none.
    const BoardStanding* Find(std::string_view id) const {
        for (const BoardStanding& board : boards) {
            if (board.id == id) return &board;
        }
        return nullptr;
    }
};

// How a change of the player's name ended.
struct RenameOutcome {
    enum class Result { Renamed, Refused, Offline };

    Result result = Result::Offline;
    // For Refused, the service's reason, as it gave it.
    std::string reason;
};

}  // namespace zk
