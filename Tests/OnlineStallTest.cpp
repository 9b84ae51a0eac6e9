/*
 * Plays a stub service that answers late or stays silent against the online code at three levels:
 * a bare engine with its queue, a whole headless run of the application, and the leaderboard
 * screen. Each test makes its stub first and hands over the stub's address, by argument or through
 * a settings file. Delays pass in real time while game time moves by frames, so the two are
 * measured apart. The outcome is read from a callback, the log, the stub's request count or the
 * text on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

#include "App/Application.h"
#include "App/OnlineServices.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Services/GameService.h"
#include "Engine/Services/ServiceQueue.h"
#include "Engine/Services/Services.h"
#include "Engine/Store/Prefs.h"
#include "Script/StoredKeys.h"
#include "Tests/Engine/TempFolder.h"
#include "Tests/FrontEndScenario.h"
#include "Tests/StubServiceSocket.h"

// A service that answers late or never must not hold the game up: the frames go on, and a
// request that meets no answer gives up after ten seconds. A stub socket plays that service.
namespace {

using Clock = std::chrono::steady_clock;

// A steady clock cannot be set back or forward, so a change of the system time during a test does
// not alter the result.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Paces the loops at about 60 frames a second. Without the pause they would spin through far more
// frames than a player sees.
constexpr auto kFrameTime = std::chrono::milliseconds(16);

TEST(OnlineStallTest, AServerAnsweringThreeSecondsLateDelaysNoFrame) {
    StubServiceSocket stub({3.0, false});
    TempFolder folder;
    // Locals are destroyed in reverse order, so the stub, folder and queue outlive the services
    // and the engine that are given them.
    zk::ServiceQueue queue;
    OnlineServices online(queue, stub.url(), folder.path());
    zk::Engine engine({.gameService = &online.gameService(), .queue = &queue});
    // Stays empty until the callback runs, which keeps "no answer yet" apart from "sign-in
    // failed".
    std::optional<bool> signedIn;
    zk::Services::gameService().Authenticate([&signedIn](bool success) { signedIn = success; });

    const Clock::time_point start = Clock::now();
    double longestFrame = 0.0;
    int frames = 0;
    // Two answers of 3 s each need about 6 s. The limit of 15 s only ends a run in which the
    // callback never comes.
    while (!signedIn && SecondsSince(start) < 15.0) {
        const Clock::time_point begin = Clock::now();
        engine.Frame(1.0f / 60.0f);
        // Taken before the pause below, so the 16 ms of sleep are not counted as frame time.
        longestFrame = std::max(longestFrame, SecondsSince(begin));
        ++frames;
        std::this_thread::sleep_for(kFrameTime);
    }
    // An empty optional does not equal true, so this fails both on a refusal and when the loop ran
    // out of time.
    EXPECT_EQ(signedIn, true);
    EXPECT_GE(SecondsSince(start), 6.0) << "an account, then a session, each 3 s late";
    EXPECT_GT(frames, 100) << "the game went on meanwhile";
    // A frame that waited for one answer would last about 3 s, six times this limit.
    EXPECT_LT(longestFrame, 0.5) << "no frame waited for an answer";
}

TEST(OnlineStallTest, AHeadlessRunWaitsForTheAnswersAPlayerWouldMeet) {
    StubServiceSocket stub({1.0, false});
    TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    // Half a second of game time passes in a moment headless, long before any answer.
    const int status =
        Application::Run({"zelvik", "--headless", "--data-dir", folder.path().string(), "--seconds",
                          "0.5", "--game-service", stub.url()},
                         out, err);
    ASSERT_EQ(status, 0) << err.str();
    const std::string log = TempFolder::Read(folder / "zelvik.log");
    EXPECT_NE(log.find("Android Authentication successful"), std::string::npos) << log;
    // An account and then a session, each 1 s late: the run has to outlast its 0.5 s of game time
    // by real waiting to get both.
    EXPECT_EQ(stub.requests(), 2);
}

TEST(OnlineStallTest, TheSettingsAssetChoosesTheServiceAndABadOneStopsTheRun) {
    StubServiceSocket stub({0.0, false});
    TempFolder folder;
    std::filesystem::create_directories(folder / "assets/Settings");
    // Passes no --game-service, so the service address has to come from the settings file under
    // the assets folder.
    const auto run = [&folder](std::ostringstream& err) {
        std::ostringstream out;
        return Application::Run({"zelvik", "--headless", "--data-dir", (folder / "data").string(),
                                 "--assets", (folder / "assets").string(), "--seconds", "0.2"},
                                out, err);
    };
    TempFolder::Write(folder / "assets/Settings/GameService.json",
                      "{\"url\": \"" + stub.url() + "\"}");
    std::ostringstream err;
    ASSERT_EQ(run(err), 0) << err.str();
    EXPECT_EQ(stub.requests(), 2) << "an account and a session";

    const auto settings = folder / "assets/Settings/GameService.json";
    const struct {
        const char* bytes;
        const char* reason;
    } bad[] = {{"{\"url\": \"ftp://h\"}", "\"url\": not an http:// or https:// address"},
               {"{\"url\": \"http://h\",\n", "line 2"},
               {"{\"address\": \"http://h\"}", "expected {\"url\": \"…\"}"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.bytes);
        TempFolder::Write(settings, c.bytes);
        // A new stream for each case, so an earlier message cannot satisfy the checks.
        std::ostringstream refused;
        EXPECT_EQ(run(refused), 1);
        EXPECT_NE(refused.str().find("game service settings " + settings.string()),
                  std::string::npos)
            << refused.str();
        EXPECT_NE(refused.str().find(c.reason), std::string::npos) << refused.str();
    }
}

// GoogleTest wants one fixture class per suite name, so the test that needs the front end cannot
// share OnlineStallTest with the plain tests.
class OnlineBoardStallTest : public FrontEndScenario {};

TEST_F(OnlineBoardStallTest, ASilentServerTimesOutAfterTenSecondsAndTheBoardSaysOffline) {
    StubServiceSocket stub({0.0, true});
    PlayOnline(stub.url(), folder.path());
    // Stored before the scene opens, so the offline board has a best score of 7 to fall back on.
    zk::Prefs::SetInt(StoredKeys::BestGameScore(1), 7);
    Open("Scene0");
    Step(2);
    Tap("pfRating");
    constexpr const char* kStatus = "LeaderboardCanvas/Panel/tmStatus";
    EXPECT_EQ(TextOf(kStatus), "Loading scores…");

    const Clock::time_point start = Clock::now();
    // Ends as soon as the status changes. The 14 s limit lies above the 13 s checked below, so a
    // board that never gives up fails instead of hanging.
    while (TextOf(kStatus) == "Loading scores…" && SecondsSince(start) < 14.0) {
        Step();
        std::this_thread::sleep_for(kFrameTime);
    }
    const double waited = SecondsSince(start);
    // The tap started the loading before the clock was read, hence a bound a little below ten
    // seconds.
    EXPECT_GT(waited, 9.0) << "the request had its ten seconds";
    EXPECT_LT(waited, 13.0);
    EXPECT_EQ(TextOf(kStatus), "Offline: your best scores on this device");
    EXPECT_EQ(TextOf("LeaderboardCanvas/Panel/Scores/Content/Section01/Me"),
              "Best on this device: 7");
    EXPECT_EQ(log.count(zk::LogLevel::Info, "Android Authentication failed"), 1);
}

}  // namespace
