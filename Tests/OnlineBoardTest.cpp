/*
 * Plays the home screen frame by frame against a server started for the test, and compares the
 * texts on the leaderboard panel with what was reported. SetUp starts the server and sets the game
 * up to play online as Ace, and OpenBoard waits for the sign-in before it opens the board. Answers
 * arrive over real sockets, so StepUntil runs frames in real time until a condition holds, and
 * another Step lets the labels catch up with the service. Other players are OnlineClient objects
 * with their own data folders.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "Engine/Input/TextEntry.h"
#include "Engine/Services/GameService.h"
#include "Engine/Services/Services.h"
#include "Tests/FrontEndScenario.h"
#include "Tests/OnlineFixture.h"
#include "TranslationImporter/GameLanguage.h"

// The home screen's board playing online, against the real zelvik-server.
namespace {

// Spelled as OnlineClient builds the id for planet 1, so the other players and the game report to
// the same board.
constexpr const char* kPlanet1 = "zelvik_leaderboard_planet_01_placeholder";
constexpr const char* kPanel = "LeaderboardCanvas/Panel/";
constexpr const char* kSection1 = "LeaderboardCanvas/Panel/Scores/Content/Section01/";

// Row(2, "Name") gives ".../Section01/Row02/Name". The zero is part of the fixed text, so this
// holds for places 1 to 9.
std::string Row(int place, const char* column) {
    return std::string(kSection1) + "Row0" + std::to_string(place) + "/" + column;
}

class OnlineBoardTest : public FrontEndScenario {
protected:
    void SetUp() override {
        // In a build without the server this returns from SetUp, and gtest then skips the test
        // body.
        ZK_NEEDS_SERVER();
        server.emplace();
        // The account's name comes from the desktop's user.
        ::setenv("USER", "Ace", 1);
        PlayOnline(server->url(), folder / "ace");
    }

    // Frames in real time, as a window would run them, until `done` holds (at most 15 s).
    bool StepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // The condition is checked before the first frame, so one that already holds runs no frame
        // at all.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Returns void because the ASSERT macros need it: on failure they return from the function
    // they stand in.
    void OpenBoard() {
        Open("Scene0");
        Step(2);
        ASSERT_TRUE(StepUntil([] { return zk::Services::gameService().IsSignedIn(); }));
        Tap("pfRating");
        // Any state but Loading ends the wait, so a caller that needs scores has to check for them
        // itself.
        ASSERT_TRUE(StepUntil([] {
            return zk::Services::gameService().Boards().state != zk::BoardsView::State::Loading;
        }));
        // The state may have changed in the last frame of the wait, so the labels get one more
        // frame to show it.
        Step();
    }
    std::string Status() { return TextOf(std::string(kPanel) + "tmStatus"); }

    // Empty until SetUp is past its skip check. As a member of the derived class it is destroyed,
    // and the process stopped, before the base class's members go.
    std::optional<OnlineServer> server;
};

// The scores come in as 15, 7, 12, which is not their order on the board, so the expected ranks
// can't come from the order of arrival.
TEST_F(OnlineBoardTest, TheBoardShowsEveryPlayersRankAndTheRenamedPlayer) {
    OnlineClient cat(server->url(), folder / "cat", "Cat");
    OnlineClient bee(server->url(), folder / "bee", "Bee");
    // Report gives an empty optional when no answer came in time, and that differs from true just
    // as false does.
    ASSERT_EQ(cat.Report(kPlanet1, 15), true);
    ASSERT_EQ(bee.Report(kPlanet1, 7), true);
    Open("Scene0");
    ASSERT_TRUE(StepUntil([] { return zk::Services::gameService().IsSignedIn(); }));
    std::optional<bool> reported;
    zk::Services::gameService().ReportScore(kPlanet1, 12, [&](bool ok) { reported = ok; });
    // The answer is awaited before the board opens, so that the loaded view already counts Ace's
    // 12.
    ASSERT_TRUE(StepUntil([&] { return reported.has_value(); }));

    OpenBoard();
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(TextOf(std::string(kPanel) + "tmPlayer"), "Player: Ace");
    EXPECT_EQ(TextOf(std::string(kSection1) + "Players"), "Players: 3");
    // Ace's 12 lies between Cat's 15 and Bee's 7, hence rank 2 of 3.
    EXPECT_EQ(TextOf(std::string(kSection1) + "Me"), "Your rank: 2   Best: 12");
    const char* names[] = {"Cat", "Ace", "Bee"};
    const char* scores[] = {"15", "12", "7"};
    for (int place = 1; place <= 3; ++place) {
        EXPECT_EQ(TextOf(Row(place, "Rank")), std::to_string(place));
        EXPECT_EQ(TextOf(Row(place, "Name")), names[place - 1]);
        EXPECT_EQ(TextOf(Row(place, "Score")), scores[place - 1]);
    }

    Tap(std::string(kPanel) + "pfRename");
    ASSERT_EQ(zk::TextEntry::state(), zk::TextEntry::State::Typing);
    EXPECT_EQ(zk::TextEntry::text(), "Ace") << "the field starts with the name in use";
    // Three erases clear the three letters of "Ace"; without them the typed name would follow the
    // old one.
    for (int i = 0; i < 3; ++i) zk::TextEntry::Erase();
    zk::TextEntry::Type("Comet");
    Step();
    // While the player types, the name label shows the entry's text with a bar after it.
    EXPECT_EQ(TextOf(std::string(kPanel) + "tmPlayer"), "Comet|");
    zk::TextEntry::Submit();
    ASSERT_TRUE(StepUntil([this] { return Status() == "Name changed"; })) << Status();
    EXPECT_EQ(zk::TextEntry::state(), zk::TextEntry::State::Closed);
    // The rename is followed by a fresh load of the boards. Waiting for Ready, not just for the
    // end of Loading, makes an offline view fail here.
    ASSERT_TRUE(StepUntil(
        [] { return zk::Services::gameService().Boards().state == zk::BoardsView::State::Ready; }));
    Step();
    EXPECT_EQ(TextOf(std::string(kPanel) + "tmPlayer"), "Player: Comet");
    // The score is still 12, so the row keeps place 2 and just its name changes.
    EXPECT_EQ(TextOf(Row(2, "Name")), "Comet");
}

// Goes through three cases in turn: a blank name, a name the service refuses, and a board opened
// with the server down.
TEST_F(OnlineBoardTest, ANameTheServiceRefusesSaysWhy) {
    OpenBoard();
    const std::string rename = std::string(kPanel) + "pfRename";
    Tap(rename);
    zk::TextEntry::Replace("   ");
    Tap(rename) /* SAVE */;
    // There is no StepUntil before this check, so the message for a blank name must be there as
    // soon as the tap is done.
    EXPECT_EQ(Status(), "Names have 1 to 24 characters");

    Tap(rename);
    // U+202E is an invisible character that reverses the text direction. The name has 9
    // characters, so its length is not what gets it refused.
    zk::TextEntry::Replace("Evil\u202Ename");
    zk::TextEntry::Submit();
    ASSERT_TRUE(StepUntil([this] { return Status().starts_with("Name refused: "); })) << Status();
    // Checks that some reason follows the prefix, not its wording, which is the server's to
    // choose.
    EXPECT_GT(Status().size(), std::string("Name refused: ").size()) << "the service's reason";
    EXPECT_EQ(TextOf(std::string(kPanel) + "tmPlayer"), "Player: Ace");

    server->Stop();
    // The board is closed and opened again so that it loads anew, this time with no server to
    // answer.
    Tap(std::string(kPanel) + "pfClose");
    Tap("pfRating");
    // The text ends in the single character U+2026. Written with three dots it would never match,
    // and the wait would end at once.
    ASSERT_TRUE(StepUntil([this] { return Status() != "Loading scores…"; }));
    EXPECT_EQ(Status(), "Offline: your best scores on this device");
    EXPECT_EQ(TextOf(std::string(kPanel) + "tmPlayer"), "Player: Ace") << "whose bests they are";
}

TEST_F(OnlineBoardTest, TheBoardSpeaksThePlayersLanguage) {
    // Set before the scene opens, so that texts filled in at opening are Japanese as well.
    GameLanguage::SelectedLanguage(zk::DeviceLanguage::Japanese);
    OpenBoard();
    // Nobody reports a score in this test, so the section counts 0 players and the player's own
    // line says there is no score yet.
    EXPECT_EQ(TextOf(std::string(kSection1) + "Players"), "プレイヤー数：0");
    EXPECT_EQ(TextOf(std::string(kSection1) + "Me"), "まだスコアがありません");
    EXPECT_EQ(TextOf(std::string(kPanel) + "pfRename/Label"), "名前変更");
    EXPECT_EQ(TextOf(std::string(kPanel) + "Tabs/pfWeekly/Label"), "週間");
}

}  // namespace
