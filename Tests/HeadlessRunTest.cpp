/*
 * Runs the whole application in the test process, without a window, and checks exit status,
 * captured output, log lines and the files left behind. The test passes command-line options to a
 * fixture method, which adds a data folder of its own and the test assets and calls the
 * application. Small components in the loaded scenes report what happened inside the run through
 * static fields, since the test holds no pointer to them. Those statics outlive a run, so the
 * counter and touch list must be cleared before they are read again.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/HeadlessBackend.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/GameService.h"
#include "Engine/Services/Services.h"
#include "Engine/Store/Prefs.h"
#include "Engine/Store/Store.h"
#include "Tests/CliLayoutDump.h"
#include "Tests/Engine/SmallTmpfs.h"
#include "Tests/Engine/TempFolder.h"

namespace {

// Counts its Update calls and keeps the game time of the last one.
class FrameCounter : public zk::Component {
    ZK_COMPONENT(FrameCounter)
public:
    // Static because the scene creates the component and the test has no instance to ask. The
    // count goes on across runs until something sets it back to 0.
    static inline int frames = 0;
    static inline double lastTime = -1.0;

    void Update() override {
        ++frames;
        lastTime = zk::Time::timeExact();
        // Gives the store one key that changes with each frame, so a store dump shows how many
        // frames ran: 60 frames print as "Frames", "int", "60".
        zk::Prefs::SetInt("Frames", frames);
    }
};

// One touch as one frame saw it. Frames are numbered from 1, and y is measured upward from the
// bottom of the screen.
struct SeenTouch {
    long long frame;
    int fingerId;
    zk::TouchPhase phase;
    zk::Vec2 position;
};

// Keeps every touch of every frame.
class TouchRecorder : public zk::Component {
    ZK_COMPONENT(TouchRecorder)
public:
    static inline std::vector<SeenTouch> seen;

    void Update() override {
        // A finger that stays down is read again in each frame, so one press and release leaves
        // several entries rather than two.
        for (int i = 0; i < zk::Input::touchCount(); ++i) {
            const zk::Touch t = zk::Input::GetTouch(i);
            seen.push_back({zk::Time::frameCount(), t.fingerId, t.phase, t.position});
        }
    }
};

// Sends one analytics event and notes whether the other services were installed for it.
class ServiceProbe : public zk::Component {
    ZK_COMPONENT(ServiceProbe)
public:
    static inline bool sawServices = false;

    void Start() override {
        zk::Analytics::LevelStart("3", {{"Level number", 3}});
        // Both accessors throw std::logic_error when no service is installed, so getting as far as
        // this assignment already shows that both were there; the flag also needs the player
        // signed out and no advert showing.
        sawServices =
            !zk::Services::gameService().IsSignedIn() && !zk::Services::advertising().IsShowing();
    }
};

// No test adds these components itself. The loaded scene does, and registration is what lets it
// find them by name.
ZK_REGISTER_COMPONENT(FrameCounter);
ZK_REGISTER_COMPONENT(TouchRecorder);
ZK_REGISTER_COMPONENT(ServiceProbe);

// What a run returned and printed, kept apart so that tests can compare each exactly. In these
// tests 0 is a finished run, 1 a run that failed or was refused, and 2 an unusable command line or
// replay file.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the application in this process, headless, on the test assets.
class HeadlessRunTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, but the statics belong to the process. The time
    // goes back to -1, which no frame reports, since the first one starts at 0.
    void SetUp() override {
        FrameCounter::frames = 0;
        FrameCounter::lastTime = -1.0;
        TouchRecorder::seen.clear();
    }

    // A run of the game, with its built-in player unless the test hands another (or none).
    Outcome Run(const std::vector<std::string>& args,
                const std::optional<Application::Player>& player = std::nullopt) {
        // The fixed options come first and the test's own are appended, so a test lists just what
        // it is about.
        std::vector<std::string> full{"zelvik",     "--headless",
                                      "--data-dir", data.string(),
                                      "--assets",   ZELVIK_SOURCE_DIR "/Tests/data/Assets"};
        full.insert(full.end(), args.begin(), args.end());
        std::ostringstream out;
        std::ostringstream err;
        // An empty optional selects the call without a player argument, which uses the built-in
        // one. An optional that holds an empty player is still passed on and means "no player at
        // all".
        const int status =
            player ? Application::Run(full, out, err, *player) : Application::Run(full, out, err);
        return {status, out.str(), err.str()};
    }

    // Must stay declared before the data path, which is built from it: members are initialised in
    // declaration order. The data folder itself is not created here, so a test can tell whether a
    // run made it.
    TempFolder folder;
    std::filesystem::path data = folder / "data";
};

TEST_F(HeadlessRunTest, SecondsOfGameTimeAtAFixedFrameDurationGiveExactFrames) {
    // A frame runs for each start time below the limit, so a part of a frame counts as a whole
    // one. One second at 0.3 gives starts at 0, 0.3, 0.6 and 0.9, hence 4; half a second at 1
    // gives the single start at 0; zero seconds gives none.
    const struct {
        std::string seconds;
        std::string dt;
        int frames;
    } cases[] = {{"2", "0.02", 100}, {"1", "0.3", 4}, {"0.5", "1", 1}, {"0", "0.02", 0}};
    for (const auto& c : cases) {
        // SetUp runs once for the test, not once for each case, so the count is cleared here.
        FrameCounter::frames = 0;
        const Outcome o = Run({"--scene", "CliFrames", "--seconds", c.seconds, "--fixed-dt", c.dt});
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(FrameCounter::frames, c.frames)
            << "expected " << c.frames << " frames for --seconds " << c.seconds << " --fixed-dt "
            << c.dt << ", got " << FrameCounter::frames;
    }
}

TEST_F(HeadlessRunTest, DefaultFrameDurationIsASixtiethOfASecond) {
    const Outcome o = Run({"--scene", "CliFrames", "--seconds", "1", "--dump-store"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(FrameCounter::frames, 60) << "expected 60 frames, got " << FrameCounter::frames;
    // Frame 1 starts at 0, so frame 60 starts 59 steps later, not at 1.0.
    EXPECT_NEAR(FrameCounter::lastTime, 59.0 / 60.0, 1e-5);
    EXPECT_EQ(o.out, "Frames\tint\t60\n");
}

TEST_F(HeadlessRunTest, ReplayTapArrivesAsTouchZeroAtItsFrame) {
    TempFolder::Write(folder / "tap.txt", "# one tap\n0.5 down 100 200\n0.6 up 100 200\n");
    const Outcome o = Run({"--scene", "CliTouches", "--seconds", "1", "--fixed-dt", "0.02",
                           "--replay", (folder / "tap.txt").string()});
    ASSERT_EQ(o.status, 0) << o.err;
    // Stops the test here, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(TouchRecorder::seen.empty()) << "no touch arrived";
    // Frame 26 is the first to start at 0.5 s (frame 1 starts at 0).
    const SeenTouch& first = TouchRecorder::seen.front();
    EXPECT_EQ(first.frame, 26) << "expected the press in frame 26, got " << first.frame;
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_EQ(first.phase, zk::TouchPhase::Began);
    EXPECT_EQ(first.position.x, 100.0f);
    // The replay file measures y from the top and the engine from the bottom of a screen 1920
    // high.
    EXPECT_EQ(first.position.y, 1720.0f) << "expected 1920 - 200, got " << first.position.y;
    const SeenTouch& last = TouchRecorder::seen.back();
    // 0.6 s is 30 steps of 0.02 s after frame 1. The release frame still carries the touch, which
    // makes 31 - 26 + 1 = 6 entries.
    EXPECT_EQ(last.frame, 31) << "expected the release in frame 31, got " << last.frame;
    EXPECT_EQ(last.phase, zk::TouchPhase::Ended);
    EXPECT_EQ(TouchRecorder::seen.size(), 6u) << "expected the touch in frames 26 to 31";
}

TEST_F(HeadlessRunTest, BadReplayEndsTheRunBeforeAnyFrame) {
    TempFolder::Write(folder / "replay.txt", "0 down 1 2\n0.1 up 1\n");
    const Outcome o = Run(
        {"--scene", "CliFrames", "--seconds", "1", "--replay", (folder / "replay.txt").string()});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "zelvik: " + (folder / "replay.txt").string() +
                         ":2: expected 'TIME down|up|move X Y'\n");
    EXPECT_EQ(FrameCounter::frames, 0);
    EXPECT_FALSE(std::filesystem::exists(data)) << "a refused run created its data folder";
}

TEST_F(HeadlessRunTest, SetValuesAreStoredBeforeTheFirstFrameAndDumpedSorted) {
    // With zero seconds FrameCounter never stores its key, so the dump holds the set values alone.
    // LifeNumber is given twice and the later 5 wins. The tab inside Name is printed as a
    // backslash and t, which keeps the dump at three columns.
    const Outcome o = Run({"--scene", "CliFrames", "--seconds", "0", "--set", "text:Name=a\tb",
                           "--set", "int:LifeNumber=4", "--set", "float:TimeStart=12.5", "--set",
                           "int:LifeNumber=5", "--dump-store"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "LifeNumber\tint\t5\nName\ttext\ta\\tb\nTimeStart\tfloat\t12.5\n");
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.json"));
    EXPECT_TRUE(std::filesystem::exists(data / "zelvik.log"));
}

TEST_F(HeadlessRunTest, DumpSceneListsLiveObjectsInCreationOrder) {
    // The expected text comes from Tests/CliLayoutDump.h and has to change together with the
    // CliLayout scene or the dump format.
    const Outcome o = Run({"--scene", "CliLayout", "--seconds", "0.1", "--dump-scene"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, kCliLayoutDump);
}

TEST_F(HeadlessRunTest, SceneThatFailsToLoadEndsWithStatusOne) {
    // Both names must end the same way: status 1, nothing dumped although a dump was asked for,
    // and a last log line that is an error naming the scene.
    for (const char* scene : {"CliBroken", "NoSuchScene"}) {
        zk::LogCapture log;
        const Outcome o = Run({"--scene", scene, "--seconds", "1", "--dump-scene"});
        EXPECT_EQ(o.status, 1) << "for " << scene;
        EXPECT_EQ(o.out, "") << "for " << scene;
        ASSERT_FALSE(log.lines().empty()) << "no error logged for " << scene;
        EXPECT_EQ(log.lines().back().level, zk::LogLevel::Error);
        EXPECT_NE(log.lines().back().text.find(scene), std::string::npos)
            << "the error does not name the scene: " << log.lines().back().text;
    }
    // Checked after failed loads because that early way out has to release the active store as
    // well.
    EXPECT_EQ(zk::Store::Active(), nullptr) << "the run left its store active";
}

TEST_F(HeadlessRunTest, ScreenshotIsWrittenAsPngAfterTheRun) {
    const auto shot = folder / "shot.png";
    const Outcome o =
        Run({"--scene", "CliLayout", "--seconds", "0.1", "--screenshot", shot.string()});
    EXPECT_EQ(o.status, 0) << o.err;
    // These eight bytes are the PNG signature. They show the format; loading the file afterwards
    // shows that the picture decodes and has the screen's size.
    EXPECT_TRUE(TempFolder::Read(shot).starts_with("\x89PNG\r\n\x1a\n")) << "no PNG written";
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, zk::HeadlessBackend::kScreenWidth);
    EXPECT_EQ(picture->h, zk::HeadlessBackend::kScreenHeight);
    SDL_FreeSurface(picture);
    // No temporary file may remain beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.tmp"));
}

// A file system with no room left at all: a tmpfs of one page, filled.
class FullFolder {
public:
    explicit FullFolder(const std::filesystem::path& at) : tmpfs_(at, "4k") {
        // Fills the file system just when the mount worked; otherwise the filler would land in the
        // ordinary folder underneath.
        if (tmpfs_.mounted()) TempFolder::Write(at / "filler", std::string(4096, 'x'));
    }

    bool mounted() const { return tmpfs_.mounted(); }

private:
    SmallTmpfs tmpfs_;
};

TEST_F(HeadlessRunTest, ScreenshotThatCannotBeWrittenEndsWithStatusOne) {
    const FullFolder full(folder / "full");
    // Three ways to fail: the parent folder does not exist, the device opens but refuses each
    // write for lack of space, and a real file system is full. The last needs a mount and must
    // stay last, because GTEST_SKIP returns from the whole test and would drop any target after
    // it.
    const std::filesystem::path targets[] = {folder / "no" / "such" / "folder.png", "/dev/full",
                                             folder / "full" / "shot.png"};
    for (const auto& target : targets) {
        SCOPED_TRACE(target);
        if (target.parent_path() == folder / "full" && !full.mounted()) {
            GTEST_SKIP() << "no tmpfs can be mounted here (needs root and CAP_SYS_ADMIN)";
        }
        zk::LogCapture log;
        const Outcome o =
            Run({"--scene", "CliFrames", "--seconds", "0.1", "--screenshot", target.string()});
        EXPECT_EQ(o.status, 1);
        ASSERT_FALSE(log.lines().empty());
        const zk::LogLine& last = log.lines().back();
        EXPECT_EQ(last.level, zk::LogLevel::Error);
        EXPECT_TRUE(last.text.starts_with("screenshot: ")) << last.text;
        EXPECT_NE(last.text.find(target.string()), std::string::npos) << last.text;
        // The device node exists whatever the run does, so its presence says nothing about a
        // leftover picture.
        if (target != "/dev/full") {
            EXPECT_FALSE(std::filesystem::exists(target)) << "a cut-short picture was left";
        }
    }
}

// Drives the backend directly, without the application that sets up picture writing in the tests
// above. The missing writer has to be noticed at the start, not after a second of game time has
// been played.
TEST(HeadlessBackendTest, ScreenshotWithoutAWriterIsRefusedBeforeAnyFrame) {
    zk::Engine engine;
    zk::RunOptions options;
    options.seconds = 1.0;
    options.screenshotPath = "shot.png";
    zk::LogCapture log;
    zk::HeadlessBackend backend;
    EXPECT_EQ(backend.Run(engine, options), 1);
    EXPECT_TRUE(
        log.contains(zk::LogLevel::Error,
                     "screenshot: this program cannot write pictures; run without --screenshot"));
    EXPECT_EQ(zk::Time::frameCount(), 0) << "expected no frame, got " << zk::Time::frameCount();
}

TEST_F(HeadlessRunTest, AutoplayerStepsBeforeEveryFrame) {
    int steps = 0;
    // At call k both numbers should be k - 1, for example 0 and 0 at the first. If the frame ran
    // first, the frame count would be one ahead.
    const auto autoplay = [&](zk::Engine&) {
        EXPECT_EQ(steps, FrameCounter::frames) << "the autoplayer ran after its frame";
        ++steps;
    };
    const Outcome o = Run({"--scene", "CliFrames", "--seconds", "1", "--autoplay"}, autoplay);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(steps, 60) << "expected 60 autoplayer steps, got " << steps;
}

TEST_F(HeadlessRunTest, AutoplayWithoutAnAutoplayerIsRefused) {
    // The nullptr becomes an optional that holds an empty player, unlike leaving the argument out,
    // which would bring in the built-in player.
    const Outcome o = Run({"--scene", "CliFrames", "--seconds", "1", "--autoplay"}, nullptr);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "autoplay: this program has no built-in player; run without --autoplay\n");
    EXPECT_EQ(FrameCounter::frames, 0);
}

TEST_F(HeadlessRunTest, LocalServicesServeTheRunAndAreRemovedAfter) {
    // The run's device clock stands still from before its first frame.
    const auto stillClock = [](zk::Engine&) {
        // The player serves as a way into a run whose engine the test never holds. It is called
        // again before each frame and sets the same value. The clock counts 100 ns ticks from the
        // year 1, so this is 63,850,000,000 seconds, the 2024-04-29T15:06:40 expected below.
        zk::Device::SetClock([] { return std::int64_t{638500000000000000}; });
    };
    const Outcome o =
        Run({"--scene", "CliAnalytics", "--seconds", "0.1", "--autoplay"}, stillClock);
    EXPECT_EQ(o.status, 0) << o.err;
    // Comparing the whole file also shows that the event was written once and had reached the disk
    // when the run returned.
    EXPECT_EQ(TempFolder::Read(data / "analytics.jsonl"),
              "{\"event\":\"level_start\",\"level\":\"3\",\"fields\":{\"Level number\":3},"
              "\"time\":\"2024-04-29T15:06:40.000Z\"}\n");
    EXPECT_TRUE(ServiceProbe::sawServices);
    EXPECT_EQ(zk::Analytics::sink(), nullptr) << "the run left its analytics sink set";
    // Throwing, rather than handing back the run's service, shows that it was removed.
    EXPECT_THROW(zk::Services::gameService(), std::logic_error);
    EXPECT_THROW(zk::Services::advertising(), std::logic_error);
}

TEST_F(HeadlessRunTest, MissingAssetsFolderIsAUsageError) {
    std::ostringstream out;
    std::ostringstream err;
    // Calls the application directly, because the fixture's method would already pass a valid
    // assets folder.
    const int status = Application::Run({"zelvik", "--headless", "--data-dir", data.string(),
                                         "--assets", (folder / "none").string()},
                                        out, err);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "zelvik: --assets: no such folder '" + (folder / "none").string() + "'\n");
}

}  // namespace
