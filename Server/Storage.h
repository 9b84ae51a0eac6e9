#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Server/Spans.h"

namespace zk::server {

// The database cannot be reached or cannot take the write (stopped, full disk): the request
// may be sent again later, and nothing of it was stored.
struct StorageUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The play was already reported with another board or score.
struct PlayConflict : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The account went while the request was on its way (deleted from another session).
struct UnknownPlayer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayerRecord {
    std::string id;
    std::string name;
    std::string secretDigest;
};

// A player's standing on one span of a board; no best where they have reported nothing in it.
struct Standing {
    std::optional<std::int64_t> best;
    std::optional<std::int64_t> rank;
    bool improved = false;
};

using Standings = std::array<Standing, 3>;  // by Span

struct ScoreReport {
    std::string player;
    std::string board;
    std::string play;
    std::int64_t score = 0;
    std::int64_t time = 0;  // microseconds since 1970
};

struct BoardRow {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
    std::int64_t time = 0;  // microseconds since 1970, when the best was first reached
};

struct BoardQuery {
    std::string board;
    Span span = Span::All;
    std::int64_t period = 0;
    std::string player;
    bool fromMe = false;
    int limit = 10;
};

struct BoardPage {
    std::int64_t total = 0;
    std::vector<BoardRow> rows;
    Standing me;
};

struct BoardSummary {
    std::int64_t players = 0;  // on the all-time board
    Standings me;
};

// Everything the service keeps, behind one interface with a back end per database. Every call
// is one transaction; a call that returns has committed. Failures of the database itself are
// StorageUnavailable.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::string_view Kind() const = 0;
    // Reads come from a local file and never wait on a network or a writer, so the server may
    // answer them on its network threads.
    virtual bool LocalReads() const = 0;

    virtual void CreatePlayer(const PlayerRecord& player, std::int64_t now) = 0;
    virtual std::optional<PlayerRecord> Player(const std::string& id) = 0;
    virtual bool RenamePlayer(const std::string& id, const std::string& name) = 0;
    // The player, their sessions, plays and bests.
    virtual bool DeletePlayer(const std::string& id) = 0;

    virtual void CreateSession(const std::string& tokenDigest, const std::string& player,
                               std::int64_t expires) = 0;
    // The player of an unexpired session.
    virtual std::optional<std::string> SessionPlayer(const std::string& tokenDigest,
                                                     std::int64_t now) = 0;

    // The player's standings after the report, with `improved` set where it is a new best. A
    // play already reported with the same board and score gives its first answer again and
    // changes nothing; with another board or score it throws PlayConflict, and for a player
    // that no longer exists UnknownPlayer.
    virtual Standings Report(const ScoreReport& report) = 0;

    virtual BoardPage Rows(const BoardQuery& query) = 0;
    // For each board, in the order given.
    virtual std::vector<BoardSummary> Summaries(const std::vector<std::string>& boards,
                                                const std::string& player, std::int64_t now) = 0;
};

}  // namespace zk::server
