#include <sys/stat.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/Log.h"
#include "Tests/Engine/TempFolder.h"
#include "Tests/OnlineFixture.h"

// The online game service against the real zelvik-server: sign-in, reports through the outbox,
// ranks across players, renames.
namespace {

using zk::BoardsView;
using zk::LeaderboardSpan;

constexpr const char* kPlanet1 = "zelvik_leaderboard_planet_01_placeholder";
constexpr const char* kPlanet2 = "zelvik_leaderboard_planet_02_placeholder";

nlohmann::json ReadJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(TempFolder::Read(file));
}

class OnlinePlayTest : public ::testing::Test {
protected:
    void SetUp() override { ZK_NEEDS_SERVER(); }

    TempFolder folder;
    zk::LogCapture log;
};

TEST_F(OnlinePlayTest, TheFirstSignInMakesTheAccountAndLaterOnesKeepIt) {
    OnlineServer server;
    {
        OnlineClient device(server.url(), folder.path(), "Ace");
        EXPECT_EQ(device.SignIn(), true);
        EXPECT_EQ(device.service().PlayerName(), "Ace");
    }
    const auto account = folder / "account.json";
    const nlohmann::json kept = ReadJson(account);
    EXPECT_EQ(kept["service"], server.url());
    EXPECT_EQ(kept["name"], "Ace");
    struct stat info {};
    ASSERT_EQ(::stat(account.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600) << "the secret is for its owner alone";

    OnlineClient again(server.url(), folder.path(), "Someone else");
    EXPECT_EQ(again.SignIn(), true);
    EXPECT_EQ(again.service().PlayerName(), "Ace") << "the same account, not a new one";
    EXPECT_EQ(ReadJson(account)["player"], kept["player"]);
    for (const zk::LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find(kept["secret"].get<std::string>()), std::string::npos)
            << "the secret is never logged: " << line.text;
    }
}

TEST_F(OnlinePlayTest, AReportTheServerMissedWaitsInTheOutboxAndIsDeliveredOnce) {
    OnlineServer server;
    OnlineClient device(server.url(), folder.path(), "Ace");
    ASSERT_EQ(device.SignIn(), true);

    server.Stop();
    EXPECT_EQ(device.Report(kPlanet1, 9), false);
    const nlohmann::json waiting = ReadJson(folder / "outbox.json")["reports"];
    ASSERT_EQ(waiting.size(), 1u) << "kept on disk, so a closed game loses it neither";
    EXPECT_EQ(waiting[0]["board"], kPlanet1);
    EXPECT_EQ(waiting[0]["score"], 9);

    server.Start();
    // The next run of the game signs in again and sends what waited.
    OnlineClient nextRun(server.url(), folder.path(), "Ace");
    ASSERT_EQ(nextRun.SignIn(), true);
    ASSERT_TRUE(nextRun.Until([&] { return nextRun.service().outbox().empty(); }));
    EXPECT_TRUE(ReadJson(folder / "outbox.json")["reports"].empty());
    EXPECT_EQ(log.count(zk::LogLevel::Info,
                        "game service: score 9 for \"" + std::string(kPlanet1) + "\" (play " +
                            waiting[0]["play"].get<std::string>() + ") delivered"),
              1);

    // Sent again (as after a crash between the answer and the outbox's rewrite), it counts once.
    TempFolder::Write(folder / "outbox.json",
                      nlohmann::json{{"zelvik-outbox", 1}, {"reports", waiting}}.dump());
    OnlineClient afterCrash(server.url(), folder.path(), "Ace");
    ASSERT_EQ(afterCrash.SignIn(), true);
    ASSERT_TRUE(afterCrash.Until([&] { return afterCrash.service().outbox().empty(); }));
    const BoardsView& view = afterCrash.Boards(LeaderboardSpan::AllTime);
    ASSERT_EQ(view.state, BoardsView::State::Ready);
    const zk::BoardStanding* board = view.Find(kPlanet1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->players, 1);
    ASSERT_EQ(board->top.size(), 1u);
    EXPECT_EQ(board->top[0], (zk::BoardRow{1, "Ace", 9}));
}

TEST_F(OnlinePlayTest, AReportTheServerRefusesIsDroppedWithALogLine) {
    OnlineServer server;
    OnlineClient device(server.url(), folder.path());
    ASSERT_EQ(device.SignIn(), true);
    EXPECT_EQ(device.Report("no-such-board", 3), false);
    EXPECT_EQ(device.Report(kPlanet1, -1), false) << "below 0";
    EXPECT_TRUE(device.service().outbox().empty());
    int dropped = 0;
    for (const zk::LogLine& line : log.lines()) {
        dropped += line.text.find("refused and dropped") != std::string::npos;
    }
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(device.Report(kPlanet1, 4), true) << "the next report goes as usual";
}

TEST_F(OnlinePlayTest, TwoPlayersRankFirstAndSecondOnBothBoards) {
    OnlineServer server;
    OnlineClient ace(server.url(), folder / "ace", "Ace");
    OnlineClient bee(server.url(), folder / "bee", "Bee");
    ASSERT_EQ(bee.Report(kPlanet2, 7), true) << "signed in on the way";
    ASSERT_EQ(ace.Report(kPlanet2, 12), true);

    for (const LeaderboardSpan span :
         {LeaderboardSpan::AllTime, LeaderboardSpan::Weekly, LeaderboardSpan::Daily}) {
        SCOPED_TRACE(std::string(zk::SpanName(span)));
        for (OnlineClient* client : {&ace, &bee}) {
            const BoardsView& view = client->Boards(span);
            ASSERT_EQ(view.state, BoardsView::State::Ready);
            const zk::BoardStanding* board = view.Find(kPlanet2);
            ASSERT_NE(board, nullptr);
            EXPECT_EQ(board->players, 2);
            EXPECT_EQ(board->top,
                      (std::vector<zk::BoardRow>{{1, "Ace", 12}, {2, "Bee", 7}}));
            const bool isAce = client == &ace;
            EXPECT_EQ(board->rank, isAce ? 1 : 2);
            EXPECT_EQ(board->best, isAce ? 12 : 7);
            EXPECT_EQ(view.Find(kPlanet1)->players, 0);
        }
    }
}

TEST_F(OnlinePlayTest, ARenameShowsOnTheBoardAndARefusedNameSaysWhy) {
    OnlineServer server;
    OnlineClient device(server.url(), folder.path(), "Ace");
    ASSERT_EQ(device.Report(kPlanet1, 5), true);

    std::optional<zk::RenameOutcome> outcome;
    const auto rename = [&](const std::string& name) {
        outcome.reset();
        device.service().Rename(name, [&](const zk::RenameOutcome& o) { outcome = o; });
        device.Until([&] { return outcome.has_value(); });
        return outcome.value_or(zk::RenameOutcome{});
    };
    EXPECT_EQ(rename("Comet").result, zk::RenameOutcome::Result::Renamed);
    EXPECT_EQ(device.service().PlayerName(), "Comet");
    EXPECT_EQ(ReadJson(folder / "account.json")["name"], "Comet");
    EXPECT_EQ(device.Boards(LeaderboardSpan::AllTime).Find(kPlanet1)->top.at(0).name, "Comet");

    // A right-to-left override would turn the board's text around.
    const zk::RenameOutcome refused = rename("Evil\u202Ename");
    EXPECT_EQ(refused.result, zk::RenameOutcome::Result::Refused);
    EXPECT_FALSE(refused.reason.empty());
    EXPECT_EQ(device.service().PlayerName(), "Comet");

    server.Stop();
    EXPECT_EQ(rename("Nova").result, zk::RenameOutcome::Result::Offline);
    EXPECT_EQ(device.service().PlayerName(), "Comet");
}

TEST_F(OnlinePlayTest, WithoutTheServerTheBoardsAreOffline) {
    OnlineServer server;
    OnlineClient device(server.url(), folder.path());
    server.Stop();
    EXPECT_EQ(device.SignIn(), false);
    EXPECT_EQ(device.Boards(LeaderboardSpan::AllTime).state, BoardsView::State::Offline);
    server.Start();
    EXPECT_EQ(device.Boards(LeaderboardSpan::AllTime).state, BoardsView::State::Ready)
        << "opening the board again signs in";
}

}  // namespace
