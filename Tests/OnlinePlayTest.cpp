/*
 * Tests the online service from the client's side, with a real server process and real files in a
 * temporary folder. Most tests sign a client in, stop, reset or restart the server around a
 * report, and then check the board, the log and the JSON files the client keeps. Two clients on
 * the same folder stand for two runs of the game on one device, and clients on different folders
 * are different players. One test starts the game's own binary instead and reads its log.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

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

// Runs the game as a player would start it, as the user `user`; its exit status.
int RunGame(std::vector<std::string> arguments, const std::string& user,
            const std::filesystem::path& output) {
    // The program's path goes in front as argv[0] before any pointers are taken, since argv points
    // into these strings and they must not move afterwards.
    arguments.insert(arguments.begin(), ZELVIK_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables{"USER=" + user, "SDL_AUDIODRIVER=dummy",
                                       "SDL_VIDEODRIVER=dummy"};
    // The rest of the environment is passed on. USER and the SDL_ variables are left out, so the
    // values set above are the ones the game finds and no name appears twice.
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        if (!entry.starts_with("USER=") && !entry.starts_with("SDL_"))
            variables.emplace_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is stderr, so what the game writes there lands in `output`, which is emptied
    // first.
    posix_spawn_file_actions_addopen(&actions, 2, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly, and without a child there is nothing to wait
    // for.
    if (error != 0) return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    // A game ended by a signal has no exit status and gives -1, so a check for 0 fails for a crash
    // too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Text that isn't valid JSON makes parse throw, which gtest reports as a failure of the test.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(TempFolder::Read(file));
}

class OnlinePlayTest : public ::testing::Test {
protected:
    void SetUp() override { ZK_NEEDS_SERVER(); }

    TempFolder folder;
    // Captures from before the test body starts, so the log checks also cover the first sign-in.
    zk::LogCapture log;
};

// Runs the game as a process of its own, then looks at the server's board through a second player.
TEST_F(OnlinePlayTest, AHeadlessAutoplayOfPlanet1PutsThePlayerOnTheServersBoard) {
    OnlineServer server;
    // One completed battle of planet 1 and its level screen.
    const int status =
        RunGame({"--headless", "--autoplay", "--levels", "1", "--seconds", "40", "--data-dir",
                 (folder / "game").string(), "--game-service", server.url()},
                "online-pilot", folder / "game.log");
    ASSERT_EQ(status, 0) << TempFolder::Read(folder / "game.log");
    const std::string run = TempFolder::Read(folder / "game.log");
    // The run starts at the loading screen, never at the home screen's sign-in: the first
    // report waits for the sign-in it starts, where the local service would drop it.
    EXPECT_NE(run.find("auth failed - kept for a sign-in"), std::string::npos) << run;
    EXPECT_EQ(run.find("auth failed - no save"), std::string::npos) << run;
    EXPECT_NE(run.find("Reported score successfully"), std::string::npos) << run;

    // Reader reports no score, so the board is expected to count one player, the pilot.
    OnlineClient reader(server.url(), folder / "reader", "Reader");
    const BoardsView& view = reader.Boards(LeaderboardSpan::AllTime);
    ASSERT_EQ(view.state, BoardsView::State::Ready);
    const zk::BoardStanding* board = view.Find(kPlanet1);
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->top.empty());
    EXPECT_EQ(board->top[0], (zk::BoardRow{1, "online-pilot", 15}));
    EXPECT_EQ(board->players, 1);
}

// Two clients use the same folder one after the other, and the second must find the account the
// first one left.
TEST_F(OnlinePlayTest, TheFirstSignInMakesTheAccountAndLaterOnesKeepIt) {
    OnlineServer server;
    {
        // The inner block destroys this client before its account file is read and the next client
        // opens the folder.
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
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600) << "the secret is for its owner alone";

    // Given another name on purpose: "Ace" can then come just from the stored account.
    OnlineClient again(server.url(), folder.path(), "Someone else");
    EXPECT_EQ(again.SignIn(), true);
    EXPECT_EQ(again.service().PlayerName(), "Ace") << "the same account, not a new one";
    EXPECT_EQ(ReadJson(account)["player"], kept["player"]);
    for (const zk::LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find(kept["secret"].get<std::string>()), std::string::npos)
            << "the secret is never logged: " << line.text;
    }
}

TEST_F(OnlinePlayTest, ReturningHomeOftenKeepsTheSessionWithinTheServicesLimits) {
    // Started with the service's own limits, since under the raised ones 20 sign-ins might pass
    // even if each asked for something new.
    OnlineServer server(false);
    OnlineClient device(server.url(), folder.path());
    for (int visit = 0; visit < 20; ++visit) {
        ASSERT_EQ(device.SignIn(), true) << "visit " << visit;
    }
}

// Follows one report through three clients on the same folder: kept while the server is down,
// delivered by the next run, then sent once more.
TEST_F(OnlinePlayTest, AReportTheServerMissedWaitsInTheOutboxAndIsDeliveredOnce) {
    OnlineServer server;
    OnlineClient device(server.url(), folder.path(), "Ace");
    ASSERT_EQ(device.SignIn(), true);

    server.Stop();
    // False here means not delivered; the report itself stays in the outbox.
    EXPECT_EQ(device.Report(kPlanet1, 9), false);
    // A copy of the entries, which outlives the file's later rewrites and is used below to put the
    // same report back.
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
    // The line names the play taken from the outbox, so the count of 1 is for this very report.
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

// Two reports wait for two boards, and the log shows the order in which they went out.
TEST_F(OnlinePlayTest, WhenTheServiceAnswersAgainTheOutboxGoesOldestFirst) {
    OnlineServer server;
    OnlineClient device(server.url(), folder.path(), "Ace");
    ASSERT_EQ(device.SignIn(), true);
    server.Stop();
    EXPECT_EQ(device.Report(kPlanet1, 3), false);
    EXPECT_EQ(device.Report(kPlanet2, 5), false) << "behind the first, it hears at once";
    ASSERT_EQ(device.service().outbox().size(), 2u);

    server.Start();
    // Any answer of the service sends what waited, without a new sign-in.
    EXPECT_EQ(device.Boards(LeaderboardSpan::AllTime).state, BoardsView::State::Ready);
    ASSERT_TRUE(device.Until([&] { return device.service().outbox().empty(); }));
    std::vector<std::string> delivered;
    for (const zk::LogLine& line : log.lines()) {
        // The first 27 characters of such a line reach up to the quote before the board's id:
        // `game service: score 3 for "`. A score of two digits would move the cut.
        if (line.text.ends_with(") delivered")) delivered.push_back(line.text.substr(0, 27));
    }
    EXPECT_EQ(delivered, (std::vector<std::string>{"game service: score 3 for \"",
                                                   "game service: score 5 for \""}));
    EXPECT_EQ(device.Boards(LeaderboardSpan::AllTime).Find(kPlanet2)->best, 5);
}

// The server comes back on the same port with an empty database, so the client's stored account
// and session mean nothing to it.
TEST_F(OnlinePlayTest, AServiceThatForgotTheAccountGetsANewOneWithTheSameName) {
    OnlineServer server;
    OnlineClient device(server.url(), folder.path(), "Ace");
    ASSERT_EQ(device.SignIn(), true);
    const std::string player = ReadJson(folder / "account.json")["player"];
    server.Reset();
    server.Start();
    // The session is refused, so is the account: a new one, a new session, the report again.
    EXPECT_EQ(device.Report(kPlanet1, 6), true);
    // The id must differ, which shows that a new account was made, while the name is carried over
    // from the old one.
    EXPECT_NE(ReadJson(folder / "account.json")["player"], player);
    EXPECT_EQ(ReadJson(folder / "account.json")["name"], "Ace");
    // at(0) throws on an empty list, so a missing row fails the test instead of reading past the
    // end.
    EXPECT_EQ(device.Boards(LeaderboardSpan::AllTime).Find(kPlanet1)->top.at(0),
              (zk::BoardRow{1, "Ace", 6}));
}

// Report gives false for a refusal as well as for a missing server. The empty outbox tells them
// apart: a refused report isn't kept for another try.
TEST_F(OnlinePlayTest, AReportTheServerRefusesIsDroppedWithALogLine) {
    OnlineServer server;
    OnlineClient device(server.url(), folder.path());
    ASSERT_EQ(device.SignIn(), true);
    EXPECT_EQ(device.Report("no-such-board", 3), false);
    EXPECT_EQ(device.Report(kPlanet1, -1), false) << "below 0";
    EXPECT_TRUE(device.service().outbox().empty());
    int dropped = 0;
    for (const zk::LogLine& line : log.lines()) {
        // The comparison adds 1 for each line that has the words, so the two refused reports must
        // give 2.
        dropped += line.text.find("refused and dropped") != std::string::npos;
    }
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(device.Report(kPlanet1, 4), true) << "the next report goes as usual";
}

// Bee reports first and with the lower score, so first place can't come from being early.
TEST_F(OnlinePlayTest, TwoPlayersRankFirstAndSecondOnBothBoards) {
    OnlineServer server;
    OnlineClient ace(server.url(), folder / "ace", "Ace");
    OnlineClient bee(server.url(), folder / "bee", "Bee");
    ASSERT_EQ(bee.Report(kPlanet2, 7), true) << "signed in on the way";
    ASSERT_EQ(ace.Report(kPlanet2, 12), true);

    // Both scores have just been made, so they count in all three spans and the same rows are
    // expected in each.
    for (const LeaderboardSpan span :
         {LeaderboardSpan::AllTime, LeaderboardSpan::Weekly, LeaderboardSpan::Daily}) {
        SCOPED_TRACE(std::string(zk::SpanName(span)));
        for (OnlineClient* client : {&ace, &bee}) {
            const BoardsView& view = client->Boards(span);
            ASSERT_EQ(view.state, BoardsView::State::Ready);
            const zk::BoardStanding* board = view.Find(kPlanet2);
            ASSERT_NE(board, nullptr);
            EXPECT_EQ(board->players, 2);
            EXPECT_EQ(board->top, (std::vector<zk::BoardRow>{{1, "Ace", 12}, {2, "Bee", 7}}));
            // The rows are the same for both clients, but rank and best are those of the client
            // that asks: 1 and 12 for Ace, 2 and 7 for Bee.
            const bool isAce = client == &ace;
            EXPECT_EQ(board->rank, isAce ? 1 : 2);
            EXPECT_EQ(board->best, isAce ? 12 : 7);
            // A board without scores is still in the view, with 0 players, so Find has something
            // to return.
            EXPECT_EQ(view.Find(kPlanet1)->players, 0);
        }
    }
}

// Tries the three outcomes in turn, renamed, refused and offline, and checks after each which name
// the client holds.
TEST_F(OnlinePlayTest, ARenameShowsOnTheBoardAndARefusedNameSaysWhy) {
    OnlineServer server;
    OnlineClient device(server.url(), folder.path(), "Ace");
    ASSERT_EQ(device.Report(kPlanet1, 5), true);

    std::optional<zk::RenameOutcome> outcome;
    const auto rename = [&](const std::string& name) {
        // Cleared first, or the previous answer would end the wait at once and be returned for the
        // new name.
        outcome.reset();
        device.service().Rename(name, [&](const zk::RenameOutcome& o) { outcome = o; });
        device.Until([&] { return outcome.has_value(); });
        // If no answer came in time, a default outcome is returned in its place.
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
    // A refused name changes nothing: the client goes on with the last one that was accepted.
    EXPECT_EQ(device.service().PlayerName(), "Comet");

    server.Stop();
    EXPECT_EQ(rename("Nova").result, zk::RenameOutcome::Result::Offline);
    EXPECT_EQ(device.service().PlayerName(), "Comet");
}

TEST_F(OnlinePlayTest, WithoutTheServerTheBoardsAreOffline) {
    // Started first and then stopped, so that the client has a URL with a real port at which
    // nothing answers.
    OnlineServer server;
    OnlineClient device(server.url(), folder.path());
    server.Stop();
    EXPECT_EQ(device.SignIn(), false);
    EXPECT_EQ(device.Boards(LeaderboardSpan::AllTime).state, BoardsView::State::Offline);
    // The restart takes the same port, so the client that failed before can load the boards
    // without being made anew.
    server.Start();
    EXPECT_EQ(device.Boards(LeaderboardSpan::AllTime).state, BoardsView::State::Ready)
        << "opening the board again signs in";
}

}  // namespace
