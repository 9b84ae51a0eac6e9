#include "Server/SqliteStorage.h"

#include <chrono>
#include <filesystem>
#include <map>

#include "Server/BoardRows.h"
#include "Server/StandingsJson.h"

namespace zk::server {

namespace {

// Version 1. `counts` holds how many players have each best on a board's span: scores are
// small (a planet's friend total), so a rank is a sum over a few rows whatever the size of the
// board.
constexpr const char* kSchema = R"sql(
CREATE TABLE players(id TEXT PRIMARY KEY, name TEXT NOT NULL, secret BLOB NOT NULL,
                     created INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE sessions(token BLOB PRIMARY KEY, player TEXT NOT NULL,
                      expires INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX sessions_player ON sessions(player);
CREATE TABLE plays(player TEXT NOT NULL, play TEXT NOT NULL, board TEXT NOT NULL,
                   score INTEGER NOT NULL, answer TEXT NOT NULL,
                   PRIMARY KEY(player, play)) WITHOUT ROWID;
CREATE TABLE bests(board TEXT NOT NULL, span INTEGER NOT NULL, period INTEGER NOT NULL,
                   player TEXT NOT NULL, score INTEGER NOT NULL, time INTEGER NOT NULL,
                   PRIMARY KEY(board, span, period, player)) WITHOUT ROWID;
CREATE INDEX bests_order ON bests(board, span, period, score DESC, time, player);
CREATE INDEX bests_player ON bests(player);
CREATE TABLE counts(board TEXT NOT NULL, span INTEGER NOT NULL, period INTEGER NOT NULL,
                    score INTEGER NOT NULL, n INTEGER NOT NULL,
                    PRIMARY KEY(board, span, period, score)) WITHOUT ROWID;
)sql";

constexpr std::size_t kMaxBatch = 1024;
// Checkpoints run often, so each copies little and its sync of the database file is short.
constexpr std::chrono::milliseconds kCheckpointInterval{50};
// Rounds of copying beside the writer before the rest is copied with the writer held, and how
// few new frames (about one batch) a round must have found for the rest to be that small.
constexpr int kCheckpointRounds = 8;
constexpr int kHeldCheckpointFrames = 256;
// A log longer than this (in 4 KB pages, 16 MB) is finished with the writer held and started
// again from its beginning, so that commits overwrite the same blocks of the file instead of
// growing it; a shorter one waits, since each hold is a pause for every report.
constexpr int kRestartFrames = 4096;
// Enough for every processor to read at once; more would only queue inside SQLite.
constexpr std::size_t kReaders = 32;

void Configure(SqliteConnection& db) {
    db.ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA cache_size=-65536");
}

// Players on a board's span with each best, highest first.
std::map<std::int64_t, std::int64_t, std::greater<>> Histogram(SqliteConnection& db,
                                                               const std::string& board, Span span,
                                                               std::int64_t period) {
    SqliteStatement& counts =
        db.Prepare("SELECT score, n FROM counts WHERE board = ?1 AND span = ?2 AND period = ?3");
    counts.Bind(1, board).Bind(2, static_cast<std::int64_t>(span)).Bind(3, period);
    std::map<std::int64_t, std::int64_t, std::greater<>> histogram;
    while (counts.Step()) histogram[counts.Int(0)] = counts.Int(1);
    return histogram;
}

std::int64_t RankOf(SqliteConnection& db, const std::string& board, Span span, std::int64_t period,
                    std::int64_t score) {
    SqliteStatement& better = db.Prepare(
        "SELECT COALESCE(SUM(n), 0) FROM counts"
        " WHERE board = ?1 AND span = ?2 AND period = ?3 AND score > ?4");
    better.Bind(1, board).Bind(2, static_cast<std::int64_t>(span)).Bind(3, period).Bind(4, score);
    better.Step();
    return 1 + better.Int(0);
}

struct Best {
    std::int64_t score = 0;
    std::int64_t time = 0;
};

std::optional<Best> BestOf(SqliteConnection& db, const std::string& board, Span span,
                           std::int64_t period, const std::string& player) {
    SqliteStatement& best = db.Prepare(
        "SELECT score, time FROM bests"
        " WHERE board = ?1 AND span = ?2 AND period = ?3 AND player = ?4");
    best.Bind(1, board).Bind(2, static_cast<std::int64_t>(span)).Bind(3, period).Bind(4, player);
    if (!best.Step()) return std::nullopt;
    return Best{best.Int(0), best.Int(1)};
}

void Count(SqliteConnection& db, const std::string& board, Span span, std::int64_t period,
           std::int64_t score, std::int64_t change) {
    db.Prepare(
          "INSERT INTO counts(board, span, period, score, n) VALUES(?1, ?2, ?3, ?4, ?5)"
          " ON CONFLICT DO UPDATE SET n = n + excluded.n")
        .Bind(1, board)
        .Bind(2, static_cast<std::int64_t>(span))
        .Bind(3, period)
        .Bind(4, score)
        .Bind(5, change)
        .Run();
    if (change > 0) return;
    db.Prepare(
          "DELETE FROM counts WHERE board = ?1 AND span = ?2 AND period = ?3 AND score = ?4"
          " AND n <= 0")
        .Bind(1, board)
        .Bind(2, static_cast<std::int64_t>(span))
        .Bind(3, period)
        .Bind(4, score)
        .Run();
}

Standing StandingOf(SqliteConnection& db, const std::string& board, Span span, std::int64_t period,
                    const std::string& player) {
    const std::optional<Best> best = BestOf(db, board, span, period, player);
    if (!best) return {};
    return {best->score, RankOf(db, board, span, period, best->score), false};
}

bool PlayerExists(SqliteConnection& db, const std::string& id) {
    return db.Prepare("SELECT 1 FROM players WHERE id = ?1").Bind(1, id).Step();
}

std::vector<BoardRow> ReadRows(SqliteStatement& statement) {
    std::vector<BoardRow> rows;
    while (statement.Step())
        rows.push_back({0, statement.Text(0), statement.Int(1), statement.Int(2)});
    return rows;
}

std::vector<BoardRow> RowsAround(SqliteConnection& db, const BoardQuery& query, const Best& me) {
    return RowsAroundPlayer(
        [&](const char* sql, bool sameScore, int limit) {
            SqliteStatement& rows = db.Prepare(sql);
            rows.Bind(1, query.board)
                .Bind(2, static_cast<std::int64_t>(query.span))
                .Bind(3, query.period)
                .Bind(4, me.score);
            if (sameScore) {
                rows.Bind(5, me.time).Bind(6, query.player).Bind(7, limit);
            } else {
                rows.Bind(5, limit);
            }
            return ReadRows(rows);
        },
        query.limit);
}

}  // namespace

SqliteStorage::SqliteStorage(std::string path)
    : path_(std::move(path)),
      readers_(
          kReaders,
          [this] {
              auto db = std::make_unique<SqliteConnection>(path_);
              db->Execute("PRAGMA query_only=1");
              return db;
          },
          [](const SqliteConnection& db) { return !db.InTransaction(); }) {
    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    std::error_code error;
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    writer_ = std::make_unique<SqliteConnection>(path_);
    Configure(*writer_);
    // Each write's savepoint journals the pages it changes; in memory, since that journal only
    // serves to roll one write back and is never needed after a crash.
    writer_->Execute("PRAGMA temp_store=MEMORY");
    Migrate(*writer_);
    // Checkpoints copy the log into the database file and sync it, which takes long: they run
    // beside the writer rather than inside one of its commits.
    writer_->Execute("PRAGMA wal_autocheckpoint=0");
    // A log that grew under a burst is cut back to this size once it starts again.
    writer_->Execute("PRAGMA journal_size_limit=67108864");
    checkpointer_ = std::make_unique<SqliteConnection>(path_);
    // A connection checkpoints only once it has opened the log, which a first read does; with
    // synchronous=FULL each checkpoint syncs the database file before the log may start again.
    Configure(*checkpointer_);
    writerThread_ = std::thread([this] { WriterLoop(); });
    checkpointThread_ = std::thread([this] { CheckpointLoop(); });
}

SqliteStorage::~SqliteStorage() {
    {
        std::lock_guard lock(writeMutex_);
        stopping_ = true;
    }
    writeQueued_.notify_all();
    checkpointWake_.notify_all();
    writerThread_.join();
    checkpointThread_.join();
}

void SqliteStorage::CheckpointLoop() {
    std::unique_lock lock(writeMutex_);
    while (!stopping_) {
        checkpointWake_.wait_for(lock, kCheckpointInterval);
        if (stopping_) return;
        lock.unlock();
        const int logFrames = CopyLogBesideWriter();
        if (logFrames > kRestartFrames) {
            // The last frames are copied with the writer held, between two batches: under steady
            // writes a checkpoint beside the writer never completes, and only after a complete
            // one does the writer's next commit start the log again from its beginning (unless
            // a reader is still on the old log's frames; then the next interval tries again).
            // Waiting here for such readers instead would hold every report as long.
            std::lock_guard gate(commitGate_);
            sqlite3_wal_checkpoint_v2(checkpointer_->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                      nullptr, nullptr);
        }
        lock.lock();
    }
}

// Copies the log into the database file while the writer goes on, in rounds until a round
// finds about one batch new, and returns the log's length in frames. A checkpoint that cannot
// go on (a full disk) is tried again at the next interval; the log keeps everything until then.
int SqliteStorage::CopyLogBesideWriter() {
    int logFrames = 0;
    for (int round = 0; round < kCheckpointRounds; ++round) {
        const int before = logFrames;
        if (sqlite3_wal_checkpoint_v2(checkpointer_->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                      &logFrames, nullptr) != SQLITE_OK)
            break;
        if (logFrames - before <= kHeldCheckpointFrames) break;
    }
    return logFrames;
}

void SqliteStorage::Migrate(SqliteConnection& db) {
    db.Execute("BEGIN IMMEDIATE");
    try {
        db.ExecuteScript("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
        SqliteStatement& read = db.Prepare("SELECT MAX(version) FROM schema_version");
        read.Step();
        const std::int64_t version = read.IsNull(0) ? 0 : read.Int(0);
        read.Reset();
        if (version > kSchemaVersion)
            throw StorageUnavailable(path_ + ": the database's schema version " +
                                     std::to_string(version) + " is newer than this server's " +
                                     std::to_string(kSchemaVersion));
        if (version < 1) {
            db.ExecuteScript(kSchema);
            db.ExecuteScript("INSERT INTO schema_version(version) VALUES(1)");
        }
        db.Commit();
    } catch (...) {
        if (db.InTransaction()) db.Execute("ROLLBACK");
        throw;
    }
}

void SqliteStorage::RunWrite(std::function<void(SqliteConnection&)> work) {
    Write write{std::move(work), nullptr, {}};
    std::future<void> done = write.done.get_future();
    {
        std::lock_guard lock(writeMutex_);
        queue_.push_back(&write);
    }
    writeQueued_.notify_one();
    done.get();
}

void SqliteStorage::WriterLoop() {
    std::unique_lock lock(writeMutex_);
    for (;;) {
        writeQueued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        std::vector<Write*> batch;
        while (!queue_.empty() && batch.size() < kMaxBatch) {
            batch.push_back(queue_.front());
            queue_.pop_front();
        }
        lock.unlock();
        {
            std::lock_guard gate(commitGate_);
            CommitBatch(batch);
        }
        for (Write* write : batch) {
            if (write->failure) {
                write->done.set_exception(write->failure);
            } else {
                write->done.set_value();
            }
        }
        lock.lock();
    }
}

// Each write runs inside a savepoint, so one refused by its own rules (a conflicting play)
// leaves the others in the batch. A failure of the database fails the whole batch: none of it
// was committed.
void SqliteStorage::CommitBatch(std::vector<Write*>& batch) {
    SqliteConnection& db = *writer_;
    try {
        db.Execute("BEGIN IMMEDIATE");
        for (Write* write : batch) {
            db.Execute("SAVEPOINT write");
            try {
                write->work(db);
                db.Execute("RELEASE write");
            } catch (const StorageUnavailable&) {
                throw;
            } catch (...) {
                write->failure = std::current_exception();
                db.Execute("ROLLBACK TO write");
                db.Execute("RELEASE write");
            }
        }
        db.Commit();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        try {
            if (db.InTransaction()) db.Execute("ROLLBACK");
        } catch (const StorageUnavailable&) {
            // The connection reports the first failure, which is what every write gets.
        }
        for (Write* write : batch) write->failure = failure;
    }
}

template <class Work>
auto SqliteStorage::Read(Work work) {
    ConnectionPool<SqliteConnection>::Lease db = readers_.Take();
    try {
        db->Execute("BEGIN");
        auto result = work(*db);
        db->Commit();
        return result;
    } catch (...) {
        try {
            if (db->InTransaction()) db->Execute("ROLLBACK");
        } catch (const StorageUnavailable&) {
            // The pool closes the connection, still in its transaction; the first failure is
            // the one to report.
        }
        throw;
    }
}

void SqliteStorage::CreatePlayer(const PlayerRecord& player, std::int64_t now) {
    RunWrite([&](SqliteConnection& db) {
        db.Prepare("INSERT INTO players(id, name, secret, created) VALUES(?1, ?2, ?3, ?4)")
            .Bind(1, player.id)
            .Bind(2, player.name)
            .BindBlob(3, player.secretDigest)
            .Bind(4, now)
            .Run();
    });
}

std::optional<PlayerRecord> SqliteStorage::Player(const std::string& id) {
    return Read([&](SqliteConnection& db) -> std::optional<PlayerRecord> {
        SqliteStatement& read = db.Prepare("SELECT name, secret FROM players WHERE id = ?1");
        read.Bind(1, id);
        if (!read.Step()) return std::nullopt;
        return PlayerRecord{id, read.Text(0), read.Text(1)};
    });
}

bool SqliteStorage::RenamePlayer(const std::string& id, const std::string& name) {
    bool renamed = false;
    RunWrite([&](SqliteConnection& db) {
        db.Prepare("UPDATE players SET name = ?2 WHERE id = ?1").Bind(1, id).Bind(2, name).Run();
        renamed = sqlite3_changes(db.handle()) > 0;
    });
    return renamed;
}

bool SqliteStorage::DeletePlayer(const std::string& id) {
    bool deleted = false;
    RunWrite([&](SqliteConnection& db) {
        SqliteStatement& bests =
            db.Prepare("SELECT board, span, period, score FROM bests WHERE player = ?1");
        bests.Bind(1, id);
        struct Entry {
            std::string board;
            std::int64_t span, period, score;
        };
        std::vector<Entry> entries;
        while (bests.Step())
            entries.push_back({bests.Text(0), bests.Int(1), bests.Int(2), bests.Int(3)});
        bests.Reset();
        for (const Entry& e : entries)
            Count(db, e.board, static_cast<Span>(e.span), e.period, e.score, -1);
        db.Prepare("DELETE FROM bests WHERE player = ?1").Bind(1, id).Run();
        db.Prepare("DELETE FROM plays WHERE player = ?1").Bind(1, id).Run();
        db.Prepare("DELETE FROM sessions WHERE player = ?1").Bind(1, id).Run();
        db.Prepare("DELETE FROM players WHERE id = ?1").Bind(1, id).Run();
        deleted = sqlite3_changes(db.handle()) > 0;
    });
    return deleted;
}

void SqliteStorage::CreateSession(const std::string& tokenDigest, const std::string& player,
                                  std::int64_t expires) {
    RunWrite([&](SqliteConnection& db) {
        // A player's expired sessions go when they open a new one.
        db.Prepare("DELETE FROM sessions WHERE player = ?1 AND expires <= ?2")
            .Bind(1, player)
            .Bind(2, expires - 24 * 3600)
            .Run();
        db.Prepare("INSERT INTO sessions(token, player, expires) VALUES(?1, ?2, ?3)")
            .BindBlob(1, tokenDigest)
            .Bind(2, player)
            .Bind(3, expires)
            .Run();
    });
}

std::optional<std::string> SqliteStorage::SessionPlayer(const std::string& tokenDigest,
                                                        std::int64_t now) {
    return Read([&](SqliteConnection& db) -> std::optional<std::string> {
        SqliteStatement& read =
            db.Prepare("SELECT player FROM sessions WHERE token = ?1 AND expires > ?2");
        read.BindBlob(1, tokenDigest).Bind(2, now);
        if (!read.Step()) return std::nullopt;
        return read.Text(0);
    });
}

Standings SqliteStorage::Report(const ScoreReport& report) {
    Standings standings;
    RunWrite([&](SqliteConnection& db) {
        SqliteStatement& earlier =
            db.Prepare("SELECT board, score, answer FROM plays WHERE player = ?1 AND play = ?2");
        earlier.Bind(1, report.player).Bind(2, report.play);
        if (earlier.Step()) {
            if (earlier.Text(0) != report.board || earlier.Int(1) != report.score)
                throw PlayConflict("play \"" + report.play +
                                   "\" was already reported with another board or score");
            standings = StandingsJson::FromJson(nlohmann::json::parse(earlier.Text(2)));
            return;
        }
        earlier.Reset();
        if (!PlayerExists(db, report.player)) throw UnknownPlayer("the player no longer exists");
        for (Span span : kSpans) {
            const std::int64_t period = Spans::PeriodStart(span, report.time / Spans::kMicros);
            const std::optional<Best> old = BestOf(db, report.board, span, period, report.player);
            Standing& standing = standings[static_cast<std::size_t>(span)];
            standing.improved = !old || report.score > old->score;
            if (standing.improved) {
                if (old) Count(db, report.board, span, period, old->score, -1);
                Count(db, report.board, span, period, report.score, 1);
                db.Prepare(
                      "INSERT INTO bests(board, span, period, player, score, time)"
                      " VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
                      " ON CONFLICT DO UPDATE SET score = excluded.score, time = excluded.time")
                    .Bind(1, report.board)
                    .Bind(2, static_cast<std::int64_t>(span))
                    .Bind(3, period)
                    .Bind(4, report.player)
                    .Bind(5, report.score)
                    .Bind(6, report.time)
                    .Run();
            }
            standing.best = standing.improved ? report.score : old->score;
            standing.rank = RankOf(db, report.board, span, period, *standing.best);
        }
        db.Prepare(
              "INSERT INTO plays(player, play, board, score, answer) VALUES(?1, ?2, ?3, ?4, ?5)")
            .Bind(1, report.player)
            .Bind(2, report.play)
            .Bind(3, report.board)
            .Bind(4, report.score)
            .Bind(5, StandingsJson::ToJson(standings, true).dump())
            .Run();
    });
    return standings;
}

BoardPage SqliteStorage::Rows(const BoardQuery& query) {
    return Read([&](SqliteConnection& db) {
        BoardPage page;
        const auto histogram = Histogram(db, query.board, query.span, query.period);
        std::map<std::int64_t, std::int64_t, std::greater<>> rankOf;
        for (const auto& [score, players] : histogram) {
            rankOf[score] = 1 + page.total;
            page.total += players;
        }
        const std::optional<Best> me =
            BestOf(db, query.board, query.span, query.period, query.player);
        if (me) page.me = {me->score, rankOf[me->score], false};
        if (query.fromMe && me) {
            page.rows = RowsAround(db, query, *me);
        } else {
            SqliteStatement& top = db.Prepare(BoardRowsSql::kFromTop);
            top.Bind(1, query.board)
                .Bind(2, static_cast<std::int64_t>(query.span))
                .Bind(3, query.period)
                .Bind(4, query.limit);
            page.rows = ReadRows(top);
        }
        for (BoardRow& row : page.rows) row.rank = rankOf[row.score];
        return page;
    });
}

std::vector<BoardSummary> SqliteStorage::Summaries(const std::vector<std::string>& boards,
                                                   const std::string& player, std::int64_t now) {
    return Read([&](SqliteConnection& db) {
        std::vector<BoardSummary> summaries;
        for (const std::string& board : boards) {
            BoardSummary summary;
            SqliteStatement& players = db.Prepare(
                "SELECT COALESCE(SUM(n), 0) FROM counts"
                " WHERE board = ?1 AND span = 0 AND period = 0");
            players.Bind(1, board);
            players.Step();
            summary.players = players.Int(0);
            players.Reset();
            for (Span span : kSpans) {
                summary.me[static_cast<std::size_t>(span)] =
                    StandingOf(db, board, span, Spans::PeriodStart(span, now), player);
            }
            summaries.push_back(summary);
        }
        return summaries;
    });
}

}  // namespace zk::server
