/*
 * Exercises a leaderboard service that keeps its scores in a JSON file: signing in, reporting,
 * reading back, damaged files, failed writes and the bound on history. ReportScore writes the file
 * before it returns, while its completion waits in the queue until Pump, so a test checks results
 * after pumping but may read the file earlier. A restart is played by making another service on
 * the same file. Each test has its own folder, and time stands still unless the test moves it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Services/KeptReports.h"
#include "Engine/Services/LocalGameService.h"
#include "Tests/Engine/FileSizeLimit.h"
#include "Tests/Engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Results = std::vector<bool>;
using zk::LogLevel;

// 2024-05-01T12:00:00Z
constexpr std::chrono::sys_seconds kStart{std::chrono::seconds(1714564800)};

class GameServiceTest : public ::testing::Test {
protected:
    // Echo is set for the whole log, not for this fixture, so TearDown has to switch it back on
    // for the tests that follow.
    void SetUp() override { zk::Log::SetEcho(false); }
    void TearDown() override { zk::Log::SetEcho(true); }

    std::unique_ptr<zk::LocalGameService> Make(bool playSignedOut = false) {
        zk::LocalGameServiceOptions options;
        options.playSignedOut = playSignedOut;
        // The clock reads the fixture's time at each call, so moving it changes the time of later
        // reports. The service refers to the fixture through this and must not outlive it.
        options.clock = [this] { return now; };
        return std::make_unique<zk::LocalGameService>(queue, file, options);
    }
    std::unique_ptr<zk::LocalGameService> MakeSignedIn() {
        auto service = Make();
        service->Authenticate(nullptr);
        // Sign-in completes on this pump, not inside Authenticate; a service handed out without it
        // would refuse reports.
        queue.Pump(0.0);
        return service;
    }
    zk::GameService::Completion Record() {
        return [this](bool success) { results.push_back(success); };
    }
    // Empties the list as it returns it, so a later check sees just the completions since this
    // one, and an empty result means none ran.
    Results Take() { return std::exchange(results, {}); }

    // Returns a copy, so the board found stays valid after the list, and even the service it came
    // from, is gone.
    static std::optional<zk::Leaderboard> Find(const std::vector<zk::Leaderboard>& boards,
                                               const std::string& id) {
        for (const auto& board : boards) {
            if (board.id == id) return board;
        }
        return std::nullopt;
    }
    // Matches by the start of the name alone, so the tests do not depend on how the rest of a
    // copy's name is made.
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("leaderboards.json.damaged-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Declared before the file, whose initial value is built from it; members are initialized in
    // this order.
    TempFolder folder;
    fs::path file = folder / "leaderboards.json";
    zk::ServiceQueue queue;
    std::chrono::system_clock::time_point now = kStart;
    Results results;
};

TEST_F(GameServiceTest, SignInAndReportCompleteOnlyOnThePump) {
    auto service = Make();
    service->Authenticate(Record());
    EXPECT_FALSE(service->IsSignedIn()) << "signed in only once the sign-in completes";
    EXPECT_EQ(Take(), Results{}) << "no completion inside Authenticate";
    queue.Pump(0.0);
    EXPECT_EQ(Take(), Results{true});
    EXPECT_TRUE(service->IsSignedIn());

    service->ReportScore("zelvik.planet5", 0, Record());
    EXPECT_EQ(Take(), Results{}) << "no completion inside ReportScore";
    queue.Pump(0.0);
    EXPECT_EQ(Take(), Results{true});
    const auto board = Find(service->Leaderboards(), "zelvik.planet5");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->best, std::optional<std::int64_t>(0)) << "a score of 0 is still a score";
}

TEST_F(GameServiceTest, ReportsFailWithoutSignInAndKeepNothing) {
    // Both rounds share one file path. Neither may write to it, so nothing has to be cleaned up
    // between them.
    for (const bool playSignedOut : {false, true}) {
        SCOPED_TRACE(playSignedOut ? "player chose to play signed out" : "never authenticated");
        auto service = Make(playSignedOut);
        if (playSignedOut) {
            service->Authenticate(Record());
            queue.Pump(0.0);
            EXPECT_EQ(Take(), Results{false}) << "sign-in fails when playing signed out";
        }
        service->ReportScore("zelvik.planet3", 12, Record());
        queue.Pump(0.0);
        EXPECT_EQ(Take(), Results{false});
        EXPECT_TRUE(service->Leaderboards().empty());
        EXPECT_FALSE(fs::exists(file)) << "a refused report writes nothing";
    }
}

TEST_F(GameServiceTest, EveryReportIsKeptAndTheBestOnlyRises) {
    struct Case {
        std::int64_t score;
        std::int64_t best;
    };
    // A lower score, an equal one and a negative one leave the best where it was, while each still
    // adds a report. The last row takes the best to the largest 64-bit value.
    const Case cases[] = {{5, 5}, {3, 5}, {9, 9}, {9, 9}, {-1, 9}, {INT64_MAX, INT64_MAX}};
    auto service = MakeSignedIn();
    std::vector<zk::ScoreReport> expected;
    for (const auto& c : cases) {
        now += 90s;
        service->ReportScore("zelvik.planet1", c.score, Record());
        queue.Pump(0.0);
        EXPECT_EQ(Take(), Results{true}) << "report of " << c.score;
        // The size is read before the new entry is added: the first report gives 0 + 1, so 90 s
        // after the start, the second 180 s. That matches the clock, which moves before each
        // report.
        expected.push_back({c.score, kStart + 90s * static_cast<int>(expected.size() + 1)});

        const auto board = Find(service->Leaderboards(), "zelvik.planet1");
        ASSERT_TRUE(board);
        EXPECT_EQ(board->best, std::optional<std::int64_t>(c.best))
            << "after reporting " << c.score;
        EXPECT_EQ(board->reports, expected);
    }
    EXPECT_EQ(service->Leaderboards().size(), 1u) << "other leaderboards are untouched";
}

TEST_F(GameServiceTest, LeaderboardsSurviveARestart) {
    {
        auto service = MakeSignedIn();
        service->ReportScore("zelvik.planet2", 4, nullptr);
        now += 1s;
        service->ReportScore("zelvik.planet2", 7, nullptr);
        // Reported last but expected first after the reload: boards without titles come in the
        // order of their ids, and "-" sorts before "2".
        service->ReportScore("zelvik.planet-1", 1, nullptr);
        queue.Pump(0.0);
    }
    zk::LogCapture capture;
    auto reloaded = Make();
    // The message reads the first line only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.lines().empty()) << "first line: " << capture.lines().front().text;

    const auto boards = reloaded->Leaderboards();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].id, "zelvik.planet-1");
    EXPECT_EQ(boards[0].reports, (std::vector<zk::ScoreReport>{{1, kStart + 1s}}));
    EXPECT_EQ(boards[1].id, "zelvik.planet2");
    EXPECT_EQ(boards[1].best, std::optional<std::int64_t>(7));
    EXPECT_EQ(boards[1].reports, (std::vector<zk::ScoreReport>{{4, kStart}, {7, kStart + 1s}}));
    EXPECT_NE(TempFolder::Read(file).find("\"utc\": \"2024-05-01T12:00:01Z\""), std::string::npos)
        << "times are stored as readable UTC";
}

TEST_F(GameServiceTest, DamagedFileIsReportedKeptAsideAndAFreshOneStarted) {
    const std::string good = R"({"score": 3, "utc": "2024-05-01T12:00:00Z"})";
    struct Case {
        const char* what;
        std::string bytes;
        const char* mentions;
    };
    const Case cases[] = {
        {"syntax", "{\"zelvik-leaderboards\": 1,\n \"leaderboards\": {\n  \"a\": oops}}", "line 3"},
        {"NUL and garbage after the JSON",
         R"({"zelvik-leaderboards": 1, "leaderboards": {}})" + std::string(1, '\0') + "{}",
         "line 1, column 47: a NUL byte"},
        {"a board twice",
         R"({"zelvik-leaderboards": 1, "leaderboards": {"a": {"best": 3, "reports": [)" + good +
             R"(]}, "a": {"best": 3, "reports": [)" + good + "]}}}",
         "the key \"a\" appears twice"},
        {"version", R"({"zelvik-leaderboards": 2, "leaderboards": {}})", "version 1"},
        {"fractional version", R"({"zelvik-leaderboards": 1.5, "leaderboards": {}})", "version 1"},
        {"huge version", R"({"zelvik-leaderboards": 1e67, "leaderboards": {}})", "version 1"},
        {"no boards", R"({"zelvik-leaderboards": 1})", "\"leaderboards\""},
        {"best",
         R"({"zelvik-leaderboards": 1, "leaderboards": {"a": {"best": 4, "reports": [)" + good +
             "]}}}",
         "highest"},
        {"empty history",
         R"({"zelvik-leaderboards": 1, "leaderboards": {"a": {"best": 4, "reports": []}}})",
         "\"a\""},
        {"time",
         R"({"zelvik-leaderboards": 1, "leaderboards": {"a": {"best": 3, "reports": [{"score": 3, "utc": "2024-02-30T12:00:00Z"}]}}})",
         "2024-02-30"},
        {"fraction",
         R"({"zelvik-leaderboards": 1, "leaderboards": {"a": {"best": 3, "reports": [{"score": 3.5, "utc": "2024-05-01T12:00:00Z"}]}}})",
         "64-bit integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies from earlier rows are removed first, so the one counted below belongs to this
        // row.
        for (const auto& copy : DamagedCopies()) fs::remove(copy);
        TempFolder::Write(file, c.bytes);

        // Capturing starts before the service is made, because the file is read, and its damage
        // logged, while that happens.
        zk::LogCapture capture;
        auto service = MakeSignedIn();
        ASSERT_EQ(capture.lines().size(), 1u);
        const auto& line = capture.lines()[0];
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.mentions), std::string::npos) << line.text;

        const auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(TempFolder::Read(copies[0]), c.bytes) << "the damaged bytes are kept whole";
        EXPECT_TRUE(service->Leaderboards().empty());

        service->ReportScore("a", 8, Record());
        queue.Pump(0.0);
        EXPECT_EQ(Take(), Results{true});
        // A new service reads the file from disk, so this tests what was written and not what the
        // first service holds in memory.
        const auto reread = Find(Make()->Leaderboards(), "a");
        ASSERT_TRUE(reread) << "the fresh file reads back";
        EXPECT_EQ(reread->best, std::optional<std::int64_t>(8));
        fs::remove(file);
    }
}

TEST_F(GameServiceTest, FailedWriteReportsFalseAndLeavesTheLeaderboardsAsTheyWere) {
    auto service = MakeSignedIn();
    service->ReportScore("zelvik.planet4", 6, nullptr);
    // Read before any pump: the first report is already on disk, and these bytes are what the
    // failed write must leave in place.
    const std::string written = TempFolder::Read(file);
    zk::LogCapture capture;
    {
        // Eight bytes are too few for the file, so the write inside ReportScore fails. The limit
        // holds for the whole process and is lifted at the brace, before the pump, which just
        // delivers the failure.
        const FileSizeLimit limit(8);
        service->ReportScore("zelvik.planet4", 9, Record());
    }
    queue.Pump(0.0);

    EXPECT_EQ(Take(), Results{false});
    const auto board = Find(service->Leaderboards(), "zelvik.planet4");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->reports.size(), 1u) << "a report that was not written is not kept";
    EXPECT_EQ(TempFolder::Read(file), written) << "the file keeps its previous contents";
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
    EXPECT_NE(capture.lines()[0].text.find(file.string()), std::string::npos)
        << capture.lines()[0].text;
}

// A folder left at the temporary's name once failed every report, losing each score.
TEST_F(GameServiceTest, AFolderAtTheTemporarysNameLosesNoScore) {
    // The inner folder makes this one non-empty, so a plain remove of the temporary's name would
    // fail too.
    fs::create_directories(folder / "leaderboards.json.tmp" / "x");
    zk::LogCapture capture;
    auto service = MakeSignedIn();
    service->ReportScore("zelvik.planet2", 7, Record());
    queue.Pump(0.0);
    EXPECT_EQ(Take(), Results{true});
    const auto reread = Find(Make()->Leaderboards(), "zelvik.planet2");
    ASSERT_TRUE(reread) << "the score was not written";
    EXPECT_EQ(reread->best, std::optional<std::int64_t>(7));
}

TEST_F(GameServiceTest, FileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
    // A folder in the file's place cannot be read, even by root.
    fs::create_directories(file / "kept");

    zk::LogCapture capture;
    auto service = MakeSignedIn();
    // The service is signed in, yet both reports fail: it could not read what is there, so it will
    // not write over it. The first refusal is logged and the second is silent, which keeps the log
    // at two lines.
    service->ReportScore("zelvik.planet1", 3, Record());
    service->ReportScore("zelvik.planet1", 4, Record());
    queue.Pump(0.0);

    EXPECT_EQ(Take(), (Results{false, false}));
    EXPECT_TRUE(fs::is_directory(file / "kept")) << "the unread file was replaced";
    EXPECT_EQ(DamagedCopies().size(), 0u) << "a file that could not be read is no damage";
    ASSERT_EQ(capture.lines().size(), 2u) << "the read error and the first refused write";
    const std::string unread = capture.lines()[0].text;
    EXPECT_NE(unread.find(file.string() + " is a folder, not a regular file"), std::string::npos)
        << unread;
    // The store is saved all the same: it is the scores that are not.
    EXPECT_NE(unread.find("scores are not being saved"), std::string::npos) << unread;
    EXPECT_EQ(unread.find("progress"), std::string::npos) << unread;
}

TEST_F(GameServiceTest, DisplayOpensOnlyWhenSignedInAndListsTitledBoardsFirst) {
    auto signedOut = Make();
    signedOut->ShowLeaderboardUI();
    EXPECT_FALSE(signedOut->IsLeaderboardUIShown());

    zk::LocalGameServiceOptions options;
    // The titles stand in the order b, a, and the scores arrive as z, a. The expected list b, a, z
    // therefore follows the titles and neither the ids nor the reports, with the untitled board
    // last.
    options.titles = {{"b", "Planet B"}, {"a", "Planet A"}};
    zk::LocalGameService service(queue, file, options);
    service.Authenticate(nullptr);
    queue.Pump(0.0);
    service.ReportScore("z", 2, nullptr);
    service.ReportScore("a", 5, nullptr);
    service.ShowLeaderboardUI();
    EXPECT_TRUE(service.IsLeaderboardUIShown());

    const auto boards = service.Leaderboards();
    ASSERT_EQ(boards.size(), 3u);
    EXPECT_EQ(boards[0].id, "b");
    EXPECT_EQ(boards[0].title, "Planet B");
    EXPECT_EQ(boards[0].best, std::nullopt) << "a titled board without reports is listed empty";
    EXPECT_EQ(boards[1].id, "a");
    EXPECT_EQ(boards[1].best, std::optional<std::int64_t>(5));
    EXPECT_EQ(boards[2].id, "z");
    EXPECT_EQ(boards[2].title, "");

    service.CloseLeaderboardUI();
    EXPECT_FALSE(service.IsLeaderboardUIShown());
}

TEST_F(GameServiceTest, ServiceGoneBeforeItsSignInCompletesCallsNothing) {
    // The service is a temporary and is destroyed at the end of this statement with its sign-in
    // still queued. The pump must then neither touch it nor run the completion, not even with
    // false.
    Make()->Authenticate(Record());
    queue.Pump(0.0);
    EXPECT_EQ(Take(), Results{});
}

}  // namespace

namespace {

// 12,498 reports in a soak made 824 KB; kept forever, a long enough play passes what the game
// reads back, and every later score is lost.
TEST_F(GameServiceTest, EachBoardKeepsItsBestAndItsLastReportsWhateverThePlayTime) {
    auto service = MakeSignedIn();
    // Time moves after each report, so the first is stamped with the start, the best of 40 one
    // second later, and the last of the 1302 reports at 1301 s.
    const auto report = [&](std::int64_t score) {
        service->ReportScore("zelvik.planet2", score, nullptr);
        now += 1s;
    };
    report(3);
    report(40);  // the best, long before the last reports
    for (int play = 0; play < 300; ++play) report(play % 7);
    const std::size_t sizeAfter300 = fs::file_size(file);
    for (int play = 0; play < 1000; ++play) report(play % 7);
    // The kept scores from these plays are single digits and the times have a fixed width, so once
    // old reports drop out as new ones come in, the size hardly changes.
    EXPECT_LE(fs::file_size(file), sizeAfter300 + 8) << "the file stops growing";

    const auto expect = [&](const zk::Leaderboard& board) {
        // One more than the last reports: the best is older than all of them and is kept besides
        // them, at the front. A failed ASSERT leaves this lambda only, not the test.
        ASSERT_EQ(board.reports.size(), zk::KeptReports::kLast + 1);
        EXPECT_EQ(board.best, std::optional<std::int64_t>(40));
        EXPECT_EQ(board.reports.front(), (zk::ScoreReport{40, kStart + 1s}));
        EXPECT_EQ(board.reports.back(), (zk::ScoreReport{999 % 7, kStart + 1301s}));
    };
    expect(*Find(service->Leaderboards(), "zelvik.planet2"));
    // The same checks on a service that reads the file anew show that memory and disk keep the
    // same reports.
    expect(*Find(Make()->Leaderboards(), "zelvik.planet2"));
}

TEST_F(GameServiceTest, AHistoryWrittenBeforeTheBoundShrinksAtTheNextReport) {
    std::string reports;
    for (int play = 0; play < 500; ++play) {
        // Only the eleventh of the 500 reports scores 9, far from the end, so keeping the last
        // reports alone would lose the best that the file states.
        reports += std::string(play == 0 ? "" : ", ") + R"({"score": )" +
                   std::to_string(play == 10 ? 9 : 1) + R"(, "utc": "2024-05-01T12:00:00Z"})";
    }
    TempFolder::Write(file, R"({"zelvik-leaderboards": 1, "leaderboards": {"a": {"best": 9, )"
                            R"("reports": [)" +
                                reports + "]}}}");
    auto service = MakeSignedIn();
    // The history is already cut down in memory on loading, while the file itself changes with the
    // next report.
    EXPECT_EQ(Find(service->Leaderboards(), "a")->reports.size(), zk::KeptReports::kLast + 1);
    service->ReportScore("a", 2, Record());
    queue.Pump(0.0);
    EXPECT_EQ(Take(), Results{true});
    const auto reread = Find(Make()->Leaderboards(), "a");
    ASSERT_TRUE(reread);
    // The new report pushes out the oldest of the last ones and the best stays besides them, so
    // the count is the same as before.
    EXPECT_EQ(reread->reports.size(), zk::KeptReports::kLast + 1);
    EXPECT_EQ(reread->best, std::optional<std::int64_t>(9));
    EXPECT_EQ(reread->reports.back().score, 2);
}

TEST_F(GameServiceTest, AReportThatWouldMakeTheFileTooLargeToReadBackIsRefused) {
    auto service = MakeSignedIn();
    service->ReportScore("zelvik.planet1", 5, nullptr);
    const std::string written = TempFolder::Read(file);
    zk::LogCapture capture;
    // The id alone is as long as the largest file allowed, so the JSON around it takes the file
    // past the limit. The report is refused before the existing file changes, and the new board is
    // not kept in memory either.
    service->ReportScore(std::string(zk::WriteGuard::kMaxFileBytes, 'x'), 1, Record());
    queue.Pump(0.0);
    EXPECT_EQ(Take(), Results{false});
    EXPECT_EQ(TempFolder::Read(file), written);
    EXPECT_EQ(service->Leaderboards().size(), 1u) << "a report not written is not kept";
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].text.find("more than the 16777216 the game reads back"),
              std::string::npos)
        << capture.lines()[0].text.substr(0, 200);
}

}  // namespace
