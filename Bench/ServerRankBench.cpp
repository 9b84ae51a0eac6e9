// A player's rank and the rows around them on a board of 1,000,000 players, with the SQLite
// back end: the answer to GET /v1/leaderboards/{board}?from=me without its HTTP.
//
// The board is filled in bulk, with one SQL transaction, in the form the server keeps it
// (bests and their counts per score), before timing. Each iteration asks for one player's
// standing and rows: top 10 and from=me.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "Server/Spans.h"
#include "Server/SqliteStorage.h"

namespace {

using namespace zk::server;

constexpr int kPlayers = 1000000;
constexpr const char* kBoard = "zelvik_leaderboard_planet_08_placeholder";

constexpr const char* kSuffixes[] = {"", "-wal", "-shm"};

// The database's files, named after the process so that runs side by side (the test suite's
// and a measurement) fill boards of their own; removed when the program ends.
struct BenchDatabase {
    BenchDatabase()
        : path((std::filesystem::temp_directory_path() /
                ("zelvik-rank-bench-" + std::to_string(getpid()) + ".sqlite"))
                   .string()) {
        Remove();
    }
    ~BenchDatabase() { Remove(); }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;
    void Remove() const {
        for (const char* suffix : kSuffixes) std::filesystem::remove(path + suffix);
    }
    std::string path;
};

std::string FilledDatabase() {
    static const BenchDatabase database;
    const std::string& path = database.path;
    { SqliteStorage create(path); }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA synchronous=OFF; BEGIN;"
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
                 " INSERT INTO players SELECT 'p' || i, 'Player ' || i, x'00', 0 FROM n;"
                 "INSERT INTO bests SELECT 'zelvik_leaderboard_planet_08_placeholder', 0, 0, id,"
                 " abs(random()) % 27, abs(random()) % 1000000000 FROM players;"
                 "INSERT INTO counts SELECT board, span, period, score, COUNT(*) FROM bests"
                 " GROUP BY board, span, period, score;"
                 "COMMIT;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void BM_RankOfAPlayerAmongAMillion(benchmark::State& state) {
    static const std::string path = FilledDatabase();
    SqliteStorage storage(path);
    std::mt19937 random(8);
    const bool fromMe = state.range(0) != 0;
    for (auto _ : state) {
        const std::string player = "p" + std::to_string(random() % kPlayers);
        const BoardPage page = storage.Rows({kBoard, Span::All, 0, player, fromMe, 10});
        benchmark::DoNotOptimize(page.me.rank);
        if (page.total != kPlayers) state.SkipWithError("the board is not full");
    }
}
BENCHMARK(BM_RankOfAPlayerAmongAMillion)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fromMe")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
