/*
 * Keeps players, sessions, plays and best scores in PostgreSQL. Work that writes or needs several
 * statements runs through Transaction, which holds one pooled connection from BEGIN to COMMIT;
 * single lookups take a connection directly. A report raises a player's best in three spans and
 * stores its answer with the play, and the board reads derive ranks from those bests by counting
 * higher scores. Digests are raw bytes in memory, hex in parameters and results, and BYTEA in the
 * tables. The constructor migrates the schema before any other call can use it.
 */
#include "Server/PostgresStorage.h"

#include <map>

#include "Server/BoardRows.h"
#include "Server/StandingsJson.h"

namespace zk::server {

namespace {

// The tables have no foreign keys, so deleting a player has to clear the others by hand. A player
// has at most one row in bests for each board, span and period. The all-time span uses period 0.
// The index bests_order lists equal scores by earlier time, then by player.
constexpr const char* kSchema = R"sql(
CREATE TABLE players(id TEXT PRIMARY KEY, name TEXT NOT NULL, secret BYTEA NOT NULL,
                     created BIGINT NOT NULL);
CREATE TABLE sessions(token BYTEA PRIMARY KEY, player TEXT NOT NULL, expires BIGINT NOT NULL);
CREATE INDEX sessions_player ON sessions(player);
CREATE TABLE plays(player TEXT NOT NULL, play TEXT NOT NULL, board TEXT NOT NULL,
                   score BIGINT NOT NULL, answer TEXT NOT NULL, PRIMARY KEY(player, play));
CREATE TABLE bests(board TEXT NOT NULL, span INTEGER NOT NULL, period BIGINT NOT NULL,
                   player TEXT NOT NULL, score BIGINT NOT NULL, time BIGINT NOT NULL,
                   PRIMARY KEY(board, span, period, player));
CREATE INDEX bests_order ON bests(board, span, period, score DESC, time, player);
CREATE INDEX bests_player ON bests(player);
)sql";

// Any fixed number: the lock that lets one of several servers starting at once migrate.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7265390)";

// The bytes 0x0f 0xa0 become "0fa0". The loop variable is unsigned because a negative char would
// index before the start of kDigits.
std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

// Reverses Hex, two digits to a byte; a lone last digit would be left out.
std::string Unhex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string Number(std::int64_t value) { return std::to_string(value); }

// The order matches $1 to $3 in the queries on bests; callers append their own values from $4 on.
std::vector<std::string> Key(const std::string& board, Span span, std::int64_t period) {
    return {board, Number(static_cast<std::int64_t>(span)), Number(period)};
}

// Equal scores share a rank and the next one skips ahead: with 90, 80, 80 and 70 on a board, the
// ranks are 1, 2, 2 and 4.
std::int64_t RankOf(PgConnection& db, const std::string& board, Span span, std::int64_t period,
                    std::int64_t score) {
    std::vector<std::string> parameters = Key(board, span, period);
    parameters.push_back(Number(score));
    return 1 + db.Exec(
                     "SELECT COUNT(*) FROM bests WHERE board = $1 AND span = $2 AND period = $3"
                     " AND score > $4",
                     parameters)
                   .Int(0, 0);
}

struct Best {
    std::int64_t score = 0;
    std::int64_t time = 0;
};

// The key and the player together are the primary key of bests, so there is one row or none.
std::optional<Best> BestOf(PgConnection& db, const std::string& board, Span span,
                           std::int64_t period, const std::string& player) {
    std::vector<std::string> parameters = Key(board, span, period);
    parameters.push_back(player);
    const PgResult best = db.Exec(
        "SELECT score, time FROM bests WHERE board = $1 AND span = $2 AND period = $3"
        " AND player = $4",
        parameters);
    if (best.Rows() == 0) return std::nullopt;
    return Best{best.Int(0, 0), best.Int(0, 1)};
}

// Queries read this way must select a text column followed by two integers. Ranks are not part of
// the result; PostgresStorage::Rows sets them afterwards.
std::vector<BoardRow> ReadRows(const PgResult& result) {
    std::vector<BoardRow> rows;
    for (int i = 0; i < result.Rows(); ++i)
        rows.push_back({0, result.Text(i, 0), result.Int(i, 1), result.Int(i, 2)});
    return rows;
}

}  // namespace

// The pool's factory keeps its own copy of the URI, since the parameter is gone once construction
// ends. Migrate runs in the body because it already needs the pool.
PostgresStorage::PostgresStorage(std::string uri)
    : pool_(
          kConnections, [uri] { return std::make_unique<PgConnection>(uri); },
          [](const PgConnection& connection) { return connection.Healthy(); }) {
    Migrate();
}

// The return type is deduced, so this definition has to stand above the methods that call it. The
// work must return a value, which is why callbacks with nothing to report return 0.
template <class Work>
auto PostgresStorage::Transaction(Work work) {
    PgPool::Lease lease = pool_.Take();
    PgConnection& db = *lease;
    // Outside the try block: if BEGIN fails, there is no transaction to roll back.
    db.Exec("BEGIN");
    try {
        // The result is held back until COMMIT succeeds, so a caller does not get an answer for
        // changes that were not stored.
        auto result = work(db);
        db.Exec("COMMIT");
        return result;
    } catch (...) {
        try {
            db.Exec("ROLLBACK");
        } catch (const StorageUnavailable&) {
            // The connection is gone; the pool drops it, and the first failure is reported.
        }
        throw;
    }
}

void PostgresStorage::Migrate() {
    Transaction([](PgConnection& db) {
        // Taken before anything is read or created, and held until the transaction ends. A second
        // server starting at the same time waits here, then finds version 1 and skips the schema.
        db.Exec(kMigrationLock);
        db.Exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
        const PgResult read = db.Exec("SELECT MAX(version) FROM schema_version");
        // MAX over an empty table still gives one row, holding NULL, which stands for version 0: a
        // new database.
        const std::int64_t version = read.IsNull(0, 0) ? 0 : read.Int(0, 0);
        if (version > kSchemaVersion)
            throw StorageUnavailable("the database's schema version " + Number(version) +
                                     " is newer than this server's " + Number(kSchemaVersion));
        // PostgreSQL can roll back CREATE TABLE, so the tables and their version number appear
        // together or not at all. The schema is sent without parameters because it holds several
        // statements.
        if (version < 1) {
            db.Exec(kSchema);
            db.Exec("INSERT INTO schema_version(version) VALUES(1)");
        }
        return 0;
    });
}

// The database decodes the hex back to bytes. An id that is already taken breaks the primary key,
// and the insert throws.
void PostgresStorage::CreatePlayer(const PlayerRecord& player, std::int64_t now) {
    Transaction([&](PgConnection& db) {
        db.Exec(
            "INSERT INTO players(id, name, secret, created) VALUES($1, $2, decode($3, 'hex'),"
            " $4)",
            {player.id, player.name, Hex(player.secretDigest), Number(now)});
        return 0;
    });
}

std::optional<PlayerRecord> PostgresStorage::Player(const std::string& id) {
    PgPool::Lease db = pool_.Take();
    const PgResult read =
        db->Exec("SELECT name, encode(secret, 'hex') FROM players WHERE id = $1", {id});
    if (read.Rows() == 0) return std::nullopt;
    return PlayerRecord{id, read.Text(0, 0), Unhex(read.Text(0, 1))};
}

bool PostgresStorage::RenamePlayer(const std::string& id, const std::string& name) {
    return Transaction([&](PgConnection& db) {
        // An UPDATE counts the rows it matches, so setting the same name again still returns true;
        // false means that no player has this id.
        return db.Exec("UPDATE players SET name = $2 WHERE id = $1", {id, name}).Changed() > 0;
    });
}

bool PostgresStorage::DeletePlayer(const std::string& id) {
    return Transaction([&](PgConnection& db) {
        // Report locks the same row. A report already under way commits first and its rows are
        // deleted below, while one that comes later waits and then finds no player.
        if (db.Exec("SELECT 1 FROM players WHERE id = $1 FOR UPDATE", {id}).Rows() == 0)
            return false;
        db.Exec("DELETE FROM bests WHERE player = $1", {id});
        db.Exec("DELETE FROM plays WHERE player = $1", {id});
        db.Exec("DELETE FROM sessions WHERE player = $1", {id});
        db.Exec("DELETE FROM players WHERE id = $1", {id});
        return true;
    });
}

void PostgresStorage::CreateSession(const std::string& tokenDigest, const std::string& player,
                                    std::int64_t expires) {
    Transaction([&](PgConnection& db) {
        // Clears this player's sessions that end a day or more before the new one. With expires at
        // 200000, those up to 113600 go; for a session lasting one day, these are the ones already
        // over.
        db.Exec("DELETE FROM sessions WHERE player = $1 AND expires <= $2",
                {player, Number(expires - 24 * 3600)});
        db.Exec("INSERT INTO sessions(token, player, expires) VALUES(decode($1, 'hex'), $2, $3)",
                {Hex(tokenDigest), player, Number(expires)});
        return 0;
    });
}

// One statement, which is a transaction of its own: no BEGIN and COMMIT round trips.
std::optional<std::string> PostgresStorage::SessionPlayer(const std::string& tokenDigest,
                                                          std::int64_t now) {
    PgPool::Lease db = pool_.Take();
    // A session ends at the very second in expires. Rows past it may still be in the table, so the
    // query has to check the time.
    const PgResult read =
        db->Exec("SELECT player FROM sessions WHERE token = decode($1, 'hex') AND expires > $2",
                 {Hex(tokenDigest), Number(now)});
    if (read.Rows() == 0) return std::nullopt;
    return read.Text(0, 0);
}

// Four statements, each for all three spans at once: a round trip to the database is most of
// a report's time.
Standings PostgresStorage::Report(const ScoreReport& report) {
    return Transaction([&](PgConnection& db) {
        // Every server reporting for this player waits here for the one before it.
        const PgResult earlier = db.Exec(
            "SELECT pl.board, pl.score, pl.answer FROM players p LEFT JOIN plays pl"
            " ON pl.player = p.id AND pl.play = $2 WHERE p.id = $1 FOR UPDATE OF p",
            {report.player, report.play});
        // The left join gives a row for an existing player even when the play is new, with NULL in
        // the board column. No row at all therefore means no player.
        if (earlier.Rows() == 0) throw UnknownPlayer("the player no longer exists");
        if (!earlier.IsNull(0, 0)) {
            if (earlier.Text(0, 0) != report.board || earlier.Int(0, 1) != report.score)
                throw PlayConflict("play \"" + report.play +
                                   "\" was already reported with another board or score");
            // A repeated report gets the stored answer back and changes nothing, even if the ranks
            // have moved since.
            return StandingsJson::FromJson(nlohmann::json::parse(earlier.Text(0, 2)));
        }
        // Report times are in microseconds, while periods are counted in seconds.
        const std::int64_t seconds = report.time / Spans::kMicros;
        const std::vector<std::string> spanKey{report.board, report.player,
                                               Number(Spans::PeriodStart(Span::Weekly, seconds)),
                                               Number(Spans::PeriodStart(Span::Daily, seconds))};
        // Adds the score as $5 and the time as $6 behind the board, player, week and day. The
        // ranks query below uses the first four alone.
        std::vector<std::string> raise = spanKey;
        raise.insert(raise.end(), {Number(report.score), Number(report.time)});
        // A row is returned only where it was inserted or raised; an equal score keeps the older
        // time. With an all-time best of 900, a weekly best of 700 and none today, a score of 800
        // returns spans 1 and 2.
        const PgResult raised = db.Exec(
            "INSERT INTO bests(board, span, period, player, score, time)"
            " VALUES($1, 0, 0, $2, $5, $6), ($1, 1, $3, $2, $5, $6), ($1, 2, $4, $2, $5, $6)"
            " ON CONFLICT (board, span, period, player) DO UPDATE"
            " SET score = excluded.score, time = excluded.time WHERE bests.score < excluded.score"
            " RETURNING span",
            raise);
        Standings standings;
        for (int i = 0; i < raised.Rows(); ++i)
            standings[static_cast<std::size_t>(raised.Int(i, 0))].improved = true;
        // Runs after the bests are raised, so the new score counts. The best it reads may still be
        // an older, higher score than the one reported.
        const PgResult ranks = db.Exec(
            "SELECT b.span, b.score, 1 + (SELECT COUNT(*) FROM bests o WHERE o.board = b.board"
            " AND o.span = b.span AND o.period = b.period AND o.score > b.score)"
            " FROM bests b WHERE b.board = $1 AND b.player = $2 AND ((b.span = 0 AND b.period = 0)"
            " OR (b.span = 1 AND b.period = $3) OR (b.span = 2 AND b.period = $4))",
            spanKey);
        for (int i = 0; i < ranks.Rows(); ++i) {
            Standing& standing = standings[static_cast<std::size_t>(ranks.Int(i, 0))];
            standing.best = ranks.Int(i, 1);
            standing.rank = ranks.Int(i, 2);
        }
        // Stored in the same transaction as the bests, so a play is not marked as reported without
        // its effect, nor the other way round.
        db.Exec("INSERT INTO plays(player, play, board, score, answer) VALUES($1, $2, $3, $4, $5)",
                {report.player, report.play, report.board, Number(report.score),
                 StandingsJson::ToJson(standings, true).dump()});
        return standings;
    });
}

BoardPage PostgresStorage::Rows(const BoardQuery& query) {
    return Transaction([&](PgConnection& db) {
        BoardPage page;
        const std::vector<std::string> key = Key(query.board, query.span, query.period);
        const PgResult histogram = db.Exec(
            "SELECT score, COUNT(*) FROM bests WHERE board = $1 AND span = $2 AND period = $3"
            " GROUP BY score ORDER BY score DESC",
            key);
        // Scores come highest first, so the running total is the number of players above the
        // current group. One player at 90, two at 80 and one at 70 give the ranks 1, 2 and 4, and
        // a total of 4.
        std::map<std::int64_t, std::int64_t> rankOf;
        for (int i = 0; i < histogram.Rows(); ++i) {
            rankOf[histogram.Int(i, 0)] = 1 + page.total;
            page.total += histogram.Int(i, 1);
        }
        const std::optional<Best> me =
            BestOf(db, query.board, query.span, query.period, query.player);
        if (me) page.me = {me->score, rankOf[me->score], false};
        // A player without a best on this board gets the rows from the top instead.
        if (query.fromMe && me) {
            page.rows = RowsAroundPlayer(
                [&](const char* sql, bool sameScore, int limit) {
                    // The limit comes last: it is $5 after the key and score, or $7 when the time
                    // and player are added to split equal scores.
                    std::vector<std::string> parameters = key;
                    parameters.push_back(Number(me->score));
                    if (sameScore)
                        parameters.insert(parameters.end(), {Number(me->time), query.player});
                    parameters.push_back(Number(limit));
                    return ReadRows(db.Exec(sql, parameters));
                },
                query.limit);
        } else {
            std::vector<std::string> parameters = key;
            parameters.push_back(Number(query.limit));
            page.rows = ReadRows(db.Exec(BoardRowsSql::kFromTop, parameters));
        }
        for (BoardRow& row : page.rows) row.rank = rankOf[row.score];
        return page;
    });
}

std::vector<BoardSummary> PostgresStorage::Summaries(const std::vector<std::string>& boards,
                                                     const std::string& player, std::int64_t now) {
    return Transaction([&](PgConnection& db) {
        std::vector<BoardSummary> summaries;
        for (const std::string& board : boards) {
            BoardSummary summary;
            // Report writes an all-time row for a player's first score on a board, so counting
            // that span counts everyone who has a score there.
            summary.players =
                db.Exec("SELECT COUNT(*) FROM bests WHERE board = $1 AND span = 0 AND period = 0",
                        {board})
                    .Int(0, 0);
            for (Span span : kSpans) {
                const std::int64_t period = Spans::PeriodStart(span, now);
                // A span without a best keeps its default entry. The summaries come in the order
                // of the boards asked for.
                if (const std::optional<Best> best = BestOf(db, board, span, period, player)) {
                    summary.me[static_cast<std::size_t>(span)] = {
                        best->score, RankOf(db, board, span, period, best->score), false};
                }
            }
            summaries.push_back(summary);
        }
        return summaries;
    });
}

}  // namespace zk::server
