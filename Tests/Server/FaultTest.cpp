// Faults under load, with the real server and databases: the process killed, the disk full,
// PostgreSQL stopped and started. Whatever was acknowledged is kept.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "Tests/Server/ReportLoad.h"
#include "Tests/Server/ServerFixture.h"

namespace zk::server::test {
namespace {

using namespace std::chrono_literals;

// With limits in force the load would soon be answered 429, and the tests below count on seeing
// only the answers that the fault itself causes.
const ServerProcess::Options kNoLimits{
    {"--accounts-per-minute", "0", "--reports-per-minute", "0", "--reads-per-minute", "0"}};

std::vector<SignedIn> Players(HttpClient& client, int count) {
    std::vector<SignedIn> players;
    for (int i = 0; i < count; ++i) players.push_back(SignUp(client, "P" + std::to_string(i)));
    return players;
}

// Players signed up through a server that is stopped again, for a test that starts its own.
std::vector<SignedIn> PlayersOn(const std::string& database, int count) {
    // The client is destroyed before the server, in reverse order of declaration. The sessions are
    // in the database, so the returned tokens work with the next server started on it.
    ServerProcess server(database, kNoLimits);
    HttpClient client(server.port());
    return Players(client, count);
}

// The database opens clean: SQLite finds nothing wrong in it.
void ExpectIntact(const std::string& database) {
    EXPECT_EQ(QueryNumber(database,
                          "SELECT COUNT(*) FROM pragma_integrity_check"
                          " WHERE integrity_check = 'ok'"),
              1);
}

// Every acknowledged report is in the database, and each player's all-time best is at least
// the best acknowledged.
void ExpectKept(const std::string& database, const ReportLoad& load, HttpClient& client,
                const std::vector<SignedIn>& players) {
    std::size_t acknowledged = 0;
    std::string keys;
    for (const auto& [player, reports] : load.acknowledged()) {
        std::int64_t best = 0;
        for (const ReportLoad::Acknowledged& report : reports) {
            // Builds the list for the query below; two reports of one player become ('id',
            // 'play-0'), ('id', 'play-1').
            keys += (keys.empty() ? "('" : ", ('") + player + "', '" + report.play + "')";
            best = std::max(best, report.score);
            ++acknowledged;
        }
        const std::string& id = player;
        // The result is used without a check, so the players passed in must include each one the
        // load reported for.
        const auto signedIn = std::find_if(players.begin(), players.end(),
                                           [&](const SignedIn& p) { return p.player == id; });
        const nlohmann::json board =
            client.Get("/v1/leaderboards/" + std::string(kPlanet8), signedIn->token).Json();
        // At least, not equal: a report can be committed and its answer lost when the server dies,
        // so the board may hold a better score than the client knows of.
        EXPECT_GE(board.at("me").at("best").get<std::int64_t>(), best);
    }
    // With no acknowledged report the checks above prove nothing and the list of keys would be
    // empty SQL.
    ASSERT_GT(acknowledged, 0u);
    // The load gives each play a new number, so the pairs are distinct and their count must match
    // exactly; one lost commit makes it smaller.
    EXPECT_EQ(QueryNumber(database, "SELECT COUNT(*) FROM plays WHERE (player, play) IN (VALUES " +
                                        keys + ")"),
              static_cast<long long>(acknowledged))
        << "every report acknowledged with 200 was committed";
}

TEST(FaultTest, ReportsAcknowledgedBeforeEachOf20KillsAreKept) {
    const std::string database = FreshDatabase("sqlite");
    const std::vector<SignedIn> players = PlayersOn(database, 8);
    // One load for the whole test: its play numbers and its record of acknowledged reports go on
    // across the restarts, so a report from the first round is still checked after the twentieth
    // kill.
    ReportLoad load(players, kPlanet8, 26);
    // A fixed seed gives the same series of delays in each run.
    std::mt19937 random(26);
    for (int kill = 0; kill < 20; ++kill) {
        ServerProcess server(database, kNoLimits);
        load.Start(server.port());
        // 50 to 199 ms, so the kills fall at different points of the server's work.
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 150));
        // The kill comes before the load is stopped, so that reports are under way when it
        // strikes. SIGKILL cannot be caught, so the server gets no chance to finish or flush
        // anything. The client threads then fail to connect, record status 0 and go on until Stop.
        server.Kill(SIGKILL);
        server.Wait();
        load.Stop();
    }
    EXPECT_GT(load.statuses()[200], 100) << "the load reached the server";
    ServerProcess server(database, kNoLimits);
    HttpClient client(server.port());
    ExpectIntact(database);
    // Each best must be counted once, so the two totals differ by 0; a kill between the two
    // updates would show here if they were not committed together.
    EXPECT_EQ(QueryNumber(database,
                          "SELECT (SELECT COUNT(*) FROM bests) -"
                          " (SELECT SUM(n) FROM counts)"),
              0)
        << "the rank counts match the bests";
    ExpectKept(database, load, client, players);
}

// The write-ahead log is copied into the database file as reports go on, so it does not grow
// without end.
TEST(FaultTest, TheLogIsCheckpointedIntoTheDatabaseFile) {
    const std::string database = FreshDatabase("sqlite");
    const std::string path = database.substr(std::string("sqlite:").size());
    const std::vector<SignedIn> players = PlayersOn(database, 4);
    // Measured after the server that signed the players up has stopped, so the sign-ups are not
    // taken for growth.
    const auto databaseFileSize = std::filesystem::file_size(path);
    ServerProcess server(database, kNoLimits);
    ReportLoad load(players, kPlanet8, 26);
    load.Start(server.port());
    std::this_thread::sleep_for(1s);
    load.Stop();
    // Gives a checkpoint time to finish. The server must still be running when the size is read,
    // because SQLite also checkpoints when its last connection closes, which would hide a missing
    // one.
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(std::filesystem::file_size(path), databaseFileSize + 16 * 1024)
        << "the reports reached the database file";
}

// Under steady reports the log is started again from its beginning every few megabytes, so
// it stays far below what the reports wrote into it.
TEST(FaultTest, TheLogStaysBoundedUnderSteadyReports) {
    const std::string database = FreshDatabase("sqlite");
    // SQLite keeps the log beside the database file, under the same name with "-wal" added.
    const std::string log = database.substr(std::string("sqlite:").size()) + "-wal";
    const std::vector<SignedIn> players = PlayersOn(database, 16);
    ServerProcess server(database, kNoLimits);
    ReportLoad load(players, kPlanet8, 26);
    load.Start(server.port());
    std::uintmax_t largest = 0;
    const auto end = std::chrono::steady_clock::now() + 3s;
    // Sampled every 5 ms while the load runs, because a single look at the end could miss an
    // earlier peak.
    while (std::chrono::steady_clock::now() < end) {
        std::error_code error;
        largest = std::max(largest, std::filesystem::file_size(log, error));
        std::this_thread::sleep_for(5ms);
    }
    load.Stop();
    const int reports = load.statuses()[200];
    EXPECT_GT(reports, 1000) << "the load reached the server";
    // 32 shifted left by 20 is 33554432 bytes, or 32 MiB. The check on the number of reports above
    // keeps this bound from passing on an idle server.
    EXPECT_LT(largest, 32u << 20) << "the log after " << reports << " reports";
}

TEST(FaultTest, AFullDiskRefusesReportsWith503AndKeepsServingReads) {
    const std::string database = FreshDatabase("sqlite");
    const std::vector<SignedIn> players = PlayersOn(database, 4);
    ReportLoad load(players, kPlanet8, 26);
    // Declared outside the block because it is compared after the limited server is gone. 0 means
    // no refusal yet, so a refusal of report i is kept as i + 1.
    int refusedAfterLoad = 0;
    {
        ServerProcess::Options full = kNoLimits;
        // No file of this server may grow beyond 524288 bytes, which takes the place of a full
        // disk.
        full.fileSizeLimit = 512 * 1024;
        ServerProcess server(database, full);
        HttpClient client(server.port());
        load.Start(server.port());
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // Waits for enough refusals, but at most 20 seconds, so a server that does not refuse
        // fails the checks below instead of hanging the test.
        while (load.statuses()[503] < 50 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        load.Stop();
        const std::map<int, int> statuses = load.statuses();
        EXPECT_GT(statuses.at(200), 10);
        EXPECT_GE(statuses.at(503), 50);
        // Exactly 200 and 503: a lost connection would add status 0, and another error its own
        // entry.
        EXPECT_EQ(statuses.size(), 2u) << "each report committed or refused with 503";
        const HttpAnswer read =
            client.Get("/v1/leaderboards/" + std::string(kPlanet8), players[0].token);
        EXPECT_EQ(read.status, 200) << "reads go on";
        // The limit is per file: once a checkpoint lets the log start again from its beginning,
        // reports fit into the blocks it already has and are committed, until the database file
        // itself has no room for their rows; then the disk refuses them again.
        const auto refusalDeadline = std::chrono::steady_clock::now() + 20s;
        for (int i = 0; refusedAfterLoad == 0 && std::chrono::steady_clock::now() < refusalDeadline;
             ++i) {
            const int status =
                client
                    .Post(ScoresOf(kPlanet8), {{"score", 1}, {"play", "full" + std::to_string(i)}},
                          players[0].token)
                    .status;
            ASSERT_TRUE(status == 200 || status == 503) << status;
            // If full0 and full1 are committed and full2 is refused, this becomes 3 and the loop
            // ends.
            if (status == 503) refusedAfterLoad = i + 1;
        }
        EXPECT_GT(refusedAfterLoad, 0) << "reports are refused while the disk is full";
        // The line with the value 0 must be gone, as the refused reports were database errors.
        EXPECT_EQ(client.Get("/v1/metrics").body.find("zelvik_database_errors_total 0\n"),
                  std::string::npos)
            << "the failures are counted";
    }
    ServerProcess server(database, kNoLimits);
    HttpClient client(server.port());
    ExpectIntact(database);
    ExpectKept(database, load, client, players);
    // Only the loop above names its plays "full..."; the load's begin with "play-". A first
    // refusal kept as 3 therefore means that two are stored.
    EXPECT_EQ(QueryNumber(database, "SELECT COUNT(*) FROM plays WHERE play LIKE 'full%'"),
              refusedAfterLoad - 1)
        << "the reports committed after the load are kept, the refused one is not stored";
    EXPECT_EQ(
        client.Post(ScoresOf(kPlanet8), {{"score", 1}, {"play", "after"}}, players[0].token).status,
        200)
        << "with room again, reports are taken";
}

TEST(FaultTest, PostgresStoppedAndStartedGives503MeanwhileThenServiceAgain) {
    // The test has a cluster of its own, as it is halted halfway through.
    const std::string cluster = ServerProcess::TempDir("cluster").string();
    const std::string script = ZELVIK_SOURCE_DIR "/Tests/Server/postgres.sh";
    ASSERT_EQ(std::system(("bash " + script + " start " + cluster).c_str()), 0);
    // The script leaves the address of the started cluster in this file.
    std::ifstream urlFile(cluster + "/url");
    std::string database;
    std::getline(urlFile, database);
    {
        ServerProcess server(database, kNoLimits);
        HttpClient client(server.port());
        const std::vector<SignedIn> players = Players(client, 6);
        ReportLoad load(players, kPlanet8, 26);
        load.Start(server.port());
        std::this_thread::sleep_for(300ms);
        ASSERT_EQ(std::system(("bash " + script + " halt " + cluster).c_str()), 0);
        // Cleared once the halt has returned, so reports committed before it do not count as
        // answers given while the database was down.
        load.ClearStatuses();
        std::this_thread::sleep_for(500ms);
        const std::map<int, int> whileDown = load.statuses();
        // The map is const and at() throws for a missing key, so count() is asked first and a
        // missing 503 reads as 0.
        EXPECT_GT(whileDown.count(503) ? whileDown.at(503) : 0, 10);
        EXPECT_EQ(whileDown.count(200), 0u);
        EXPECT_EQ(client.Get("/v1/health").status, 503);
        ASSERT_EQ(std::system(("bash " + script + " resume " + cluster).c_str()), 0);
        // Only the 200s are checked after this, so some 503s while the server connects again do no
        // harm.
        load.ClearStatuses();
        std::this_thread::sleep_for(500ms);
        load.Stop();
        EXPECT_GT(load.statuses()[200], 10) << "service again, the same server process";
        // Clearing the statuses leaves the acknowledged reports alone, so those from before the
        // halt are checked as well.
        ExpectKept(database, load, client, players);
    }
    // Runs after the block, when the server and its connections to the cluster are gone.
    std::system(("bash " + script + " stop " + cluster).c_str());
}

}  // namespace
}  // namespace zk::server::test
