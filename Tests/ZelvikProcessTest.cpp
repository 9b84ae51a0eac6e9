/*
 * Runs the built game as a child process and checks what can be seen from outside: exit status,
 * output streams and the files in its data folder. Launch builds the command line and redirects
 * the streams, Wait turns the end of the process into an Outcome, and Run does both. Tests that
 * must act on a running game call Launch, wait with AppearsSoon for a file it writes, send a
 * signal and then call Wait. Runs within one test share the fixture's data folder, so what one
 * stores the next one finds, while the captured output is cut to nothing at each start.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Platform/DataFolderLock.h"
#include "Engine/Store/Store.h"
#include "Tests/CliLayoutDump.h"
#include "Tests/Engine/ChildProcess.h"
#include "Tests/Engine/SmallTmpfs.h"
#include "Tests/Engine/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The status is the exit code, or 128 plus the signal number when a signal killed the program. It
// stays -1 when the program never started, which no exit code can equal.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// How the program is started, beyond its arguments.
struct Start {
    // A `ulimit` option the program runs under ("-n 4"); empty for none.
    std::string limit;
    // The game's own assets only, without the test scenes over them.
    bool gameAssets = false;
    // Standard input, output and error closed, as by `<&- >&- 2>&-`.
    bool closedStreams = false;
    // Where standard output goes; empty: a file read into the outcome.
    std::string out;
};

Start Limited(std::string limit) {
    Start how;
    how.limit = std::move(limit);
    return how;
}

// Starts the real zelvik program headless on the test assets and waits for it.
class ZelvikProcessTest : public ::testing::Test {
protected:
    // Builds the command from the inside out, each step inserting in front of the caller's
    // arguments. With the limit "-n 4" it ends up as /bin/sh -c 'ulimit -n 4 && exec "$0" "$@"'
    // followed by the binary and its arguments. Returns -1, with a test failure recorded, when the
    // spawn fails.
    pid_t Launch(std::vector<std::string> args, const Start& how = {}) {
        args.insert(args.begin(), {ZELVIK_BINARY, "--headless", "--data-dir", data.string()});
        if (!how.gameAssets) {
            // The four fixed arguments hold indexes 0 to 3, so the assets go in at 4, ahead of the
            // caller's own.
            args.insert(args.begin() + 4, {"--assets", ZELVIK_SOURCE_DIR "/Tests/data/Assets"});
        }
        // The shell takes the binary as $0 and the rest as $@, so no argument needs quoting.
        // Because of exec the game keeps the shell's process id, and the signals and waits of the
        // tests reach the game itself.
        if (!how.limit.empty()) {
            args.insert(args.begin(),
                        {"/bin/sh", "-c", "ulimit " + how.limit + " && exec \"$0\" \"$@\""});
        }
        // These pointers lead into the strings of args, which must not change from here until the
        // spawn.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (how.closedStreams) {
            for (int fd = 0; fd <= 2; ++fd) posix_spawn_file_actions_addclose(&actions, fd);
        } else {
            // With another target for standard output nothing is captured in outFile(), so such a
            // test should judge by the status and standard error.
            const std::string out = how.out.empty() ? outFile().string() : how.out;
            posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
            posix_spawn_file_actions_addopen(&actions, 2, errFile().c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        // Descriptors the test runner left open would count against a `ulimit -n`.
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        pid_t child = 0;
        // posix_spawn returns the error number itself and searches no PATH, so argv[0] has to be a
        // full or relative path.
        const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return -1;
        }
        return child;
    }

    // Waits for the program; one still running after `seconds` has hung, and is killed.
    Outcome Wait(pid_t child, int seconds = 60) {
        Outcome outcome;
        // Launch has already recorded the failure. Going on would pass -1 to waitpid, which means
        // any child, and to kill, which means every process the test may signal.
        if (child < 0) return outcome;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // WNOHANG makes waitpid return 0 while the child still runs, so the loop looks again every
        // 10 ms until the deadline.
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                ADD_FAILURE() << "the program hung and was killed after " << seconds << " s";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A child killed above gives 128 + 9 = 137. A game that exits by itself with 143 looks the
        // same here as one killed by SIGTERM (15), so tests that care must check more than the
        // status.
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome.out = TempFolder::Read(outFile());
        outcome.err = TempFolder::Read(errFile());
        return outcome;
    }

    Outcome Run(std::vector<std::string> args, const Start& how = {}, int seconds = 60) {
        return Wait(Launch(std::move(args), how), seconds);
    }

    // Waits until `file` exists: the program has come that far.
    static bool AppearsSoon(const fs::path& file) {
        // A thousand sleeps of 10 ms: gives up after about ten seconds.
        for (int i = 0; i < 1000 && !fs::exists(file); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return fs::exists(file);
    }

    fs::path outFile() const { return folder / "stdout"; }
    fs::path errFile() const { return folder / "stderr"; }

    // Names in the data folder with their bytes, the log left out.
    std::map<std::string, std::string> DataFiles() const {
        // The iterator throws when the data folder does not exist, so a run or the test has to
        // create it first. Leaving out the log lets two snapshots compare equal although the game
        // logged in between.
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            if (name != "zelvik.log") found[name] = TempFolder::Read(entry.path());
        }
        return found;
    }

    // Declared before data, whose initializer uses it: members are initialized in the order of
    // declaration.
    TempFolder folder;
    fs::path data = folder / "data";
};

TEST_F(ZelvikProcessTest, DumpSceneListsTheSceneAfterTheRun) {
    const Outcome o = Run({"--scene", "CliLayout", "--seconds", "0.5", "--dump-scene"});
    EXPECT_EQ(o.status, 0) << o.err;
    // The whole output is compared, so a stray line on standard output fails the test too.
    EXPECT_EQ(o.out, kCliLayoutDump);
}

TEST_F(ZelvikProcessTest, StoredValuesSurviveARestart) {
    const Outcome first = Run({"--scene", "CliLayout", "--seconds", "0.1", "--set",
                               "int:LifeNumber=4", "--set", "text:GameState=GAMEOVER"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "");
    // This run sets nothing, so the values it prints can only come from the data folder.
    const Outcome second = Run({"--scene", "CliLayout", "--seconds", "0.1", "--dump-store"});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "GameState\ttext\tGAMEOVER\nLifeNumber\tint\t4\n");
}

TEST_F(ZelvikProcessTest, DamagedStoreIsReportedKeptAsideAndTheLastGoodCopyUsed) {
    ASSERT_EQ(Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:LifeNumber=4"}).status,
              0);
    // The second write keeps the first as the backup.
    ASSERT_EQ(Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:Extra=1"}).status, 0);
    // Cut off in the middle of the JSON, as a half-finished write would leave it.
    TempFolder::Write(data / "prefs.json", "{\"zelvik-store\": 1, \"entries\": {");

    const Outcome o = Run({"--scene", "CliLayout", "--seconds", "0", "--dump-store"});
    EXPECT_EQ(o.status, 0) << o.err;
    // The damaged file had held LifeNumber and Extra, its backup only LifeNumber. Extra not being
    // listed shows that the values came from the backup.
    EXPECT_EQ(o.out, "LifeNumber\tint\t4\n");
    EXPECT_NE(o.err.find("error: "), std::string::npos) << "the damage was not reported: " << o.err;
    EXPECT_NE(o.err.find("prefs.json"), std::string::npos) << o.err;
    int damaged = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().starts_with("prefs.json.damaged-")) {
            ++damaged;
            // The bytes set aside must be the damaged ones, unchanged.
            EXPECT_EQ(TempFolder::Read(entry.path()), "{\"zelvik-store\": 1, \"entries\": {");
        }
    }
    EXPECT_EQ(damaged, 1) << "expected the damaged file kept aside once, got " << damaged;
}

TEST_F(ZelvikProcessTest, BadCommandLinesExitWithTwo) {
    // One known flag with a value that is no number, and one unknown flag.
    for (const char* flag : {"--seconds=soon", "--nonsense"}) {
        const Outcome o = Run({flag});
        EXPECT_EQ(o.status, 2) << "for " << flag;
        EXPECT_NE(o.err.find("usage: zelvik"), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(ZelvikProcessTest, ASecondCopyOnTheSameDataFolderSaysSoAndExitsWithOne) {
    fs::create_directories(data);
    // The test process plays the first copy: it holds the lock until the end of the test, so the
    // game started below finds the folder taken.
    const zk::DataFolderLock firstCopy(data);
    ASSERT_TRUE(firstCopy.held()) << firstCopy.problem();
    const Outcome o = Run({"--seconds", "1"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err,
              "zelvik: the game is already running with the data folder '" + data.string() + "'\n");
    // The refused copy must stop before it writes a store into the other one's folder.
    EXPECT_FALSE(fs::exists(data / "prefs.json"));
}

TEST_F(ZelvikProcessTest, MissingSceneExitsWithOneAndAMessage) {
    const Outcome o = Run({"--scene", "NoSuchScene", "--seconds", "1"});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("NoSuchScene"), std::string::npos) << o.err;
}

TEST_F(ZelvikProcessTest, FilesThatCannotBeOpenedAreLeftAsTheyWere) {
    if (kSanitizersNeedDescriptors) {
        GTEST_SKIP() << "a sanitized program cannot start under `ulimit -n 4`: its checks need "
                        "descriptors of their own";
    }
    ASSERT_EQ(Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:LifeNumber=4"}).status,
              0);
    ASSERT_EQ(Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:Extra=1"}).status, 0);
    // Gives the run a second kind of data file to fail on, beside the store.
    TempFolder::Write(
        data / "leaderboards.json",
        R"({"zelvik-leaderboards": 1, "leaderboards": {"zelvik.planet2": {"best": 5, )"
        R"("reports": [{"score": 5, "utc": "2026-12-01T10:00:00Z"}]}}})");
    const auto before = DataFiles();
    // The store, its backup and the leaderboards. Without all three in place, the comparison after
    // the run would prove less.
    ASSERT_EQ(before.size(), 3u);

    // The data folder's lock takes the fourth descriptor: no data file can be opened after it.
    const Outcome o = Run({"--scene", "CliLayout", "--seconds", "0"}, Limited("-n 4"));

    // A file that cannot be opened must not be taken for an empty one and written over: names and
    // bytes both have to match.
    EXPECT_EQ(DataFiles(), before) << "expected the three files untouched; stderr:\n" << o.err;
    for (const char* name : {"prefs.json", "leaderboards.json"}) {
        EXPECT_NE(o.err.find(std::string(name) + " cannot be read (cannot open "),
                  std::string::npos)
            << name << ": " << o.err;
    }
    EXPECT_NE(o.err.find("Too many open files"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("progress is not being saved"), std::string::npos) << o.err;
}

TEST_F(ZelvikProcessTest, QuitThatCannotSaveExitsWithOneNamingTheFile) {
    // A folder in the store's place cannot be read, so nothing may be written over it.
    fs::create_directories(data / "prefs.json" / "x");
    // The value set here gives the run something to save, so that the quit has a write to fail.
    const Outcome o = Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:LifeNumber=4"});
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_NE(o.err.find("progress not saved: " + (data / "prefs.json").string()),
              std::string::npos)
        << o.err;
}

TEST_F(ZelvikProcessTest, FileSizeLimitFailsTheStoreWriteInsteadOfKillingTheGame) {
    // dash counts `ulimit -f` in blocks of 512 bytes: 4 KB, less than the store's one text.
    const Outcome o = Run(
        {"--scene", "CliLayout", "--seconds", "0", "--set", "text:Long=" + std::string(6000, 'x')},
        Limited("-f 8"));
    // The signal's default action would end the game with 128 + 25 = 153. A status of 1 shows that
    // the write failed with an error the game could report.
    EXPECT_EQ(o.status, 1) << "expected 1 (not saved), got " << o.status << " (153: SIGXFSZ)\n"
                           << o.err;
    EXPECT_NE(o.err.find("File too large"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("progress not saved"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(data / "prefs.json")) << "a cut-short store file was left";
}

// A pipe or a link at the log's name once held the game in its first open for ever (with the
// folder locked) or had its lines appended to the link's target.
TEST_F(ZelvikProcessTest, APipeOrALinkAtTheLogsNameNeitherHoldsNorRedirectsTheGame) {
    // Outside the data folder, so that clearing the folder for each case leaves it alone and its
    // text can be checked at the end.
    const fs::path victim = folder / "victim";
    const fs::path log = data / "zelvik.log";
    // place puts the obstacle at the log's name, and reported is the reason the game must give
    // after the log's path.
    struct Case {
        const char* name;
        std::function<void()> place;
        const char* reported;
    };
    // The lambdas hold log and victim by reference and run only inside the loop below, while both
    // are alive.
    const Case cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); },
         " is a pipe, not a regular file"},
        {"a link",
         [&] {
             TempFolder::Write(victim, "keep me\n");
             fs::create_symlink(victim, log);
         },
         " is a link, which is not followed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        // The folder has to exist before place() runs, since neither the pipe nor the link can be
        // made without its parent.
        fs::create_directories(data);
        c.place();
        // Twenty seconds instead of sixty: a game held by opening the pipe is reported as hung
        // sooner.
        const Outcome o =
            Run({"--scene", "CliLayout", "--seconds", "0.1", "--set", "int:LifeNumber=4"}, {}, 20);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_NE(o.err.find("error: the log file cannot be written (" + log.string() + c.reported +
                             "): its lines go to standard error only until it can be"),
                  std::string::npos)
            << o.err;
        EXPECT_EQ(zk::Store(data / "prefs.json").GetInt("LifeNumber"), 4) << "play went on";
        // symlink_status looks at the link itself. Following it would find the victim, a regular
        // file, and fail the link case although the link was still there.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(log))) << "what was there is kept";
    }
    // Shows that no log line went through the link.
    EXPECT_EQ(TempFolder::Read(victim), "keep me\n");
}

// Each signal that asks the game to stop lets it quit as the player would: the level screen's
// quit handler stores the lives deadline, which nothing else writes.
TEST_F(ZelvikProcessTest, SignalsToStopEndTheRunWithItsSave) {
    Start gameAssets;
    gameAssets.gameAssets = true;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        // Starts each signal with an empty folder, so that neither the store file nor a deadline
        // left by the previous round can pass for this one's.
        fs::remove_all(data);
        // With 1e9 seconds to run, the game ends within the test only through the signal, or is
        // killed by Wait.
        const pid_t game = Launch({"--scene", "Level", "--seconds", "1e9", "--set",
                                   "int:LifeNumber=3", "--set", "int:LevelNumber=1"},
                                  gameAssets);
        // The signal is held back until the store file exists, as one sent too early could reach
        // the process before it is ready to handle it.
        ASSERT_TRUE(AppearsSoon(data / "prefs.json")) << "the game did not start";
        ::kill(game, signal);
        const Outcome o = Wait(game);
        // The status alone would be the same if the signal had simply killed the game; the message
        // and the stored deadline below tell a proper quit apart.
        EXPECT_EQ(o.status, 128 + signal) << o.err;
        EXPECT_NE(o.err.find("stopped by signal " + std::to_string(signal)), std::string::npos)
            << o.err;
        // Read only after Wait has seen the process end, when the save on quitting is over.
        const std::string deadline = zk::Store(data / "prefs.json").GetString("exitLifeTimer");
        EXPECT_TRUE(deadline.starts_with("-")) << "the quit was not saved: \"" << deadline << '"';
    }
}

// Closed, the three would be the first files the game opens (the data folder's lock first),
// and its log lines and dumps would go into them.
TEST_F(ZelvikProcessTest, ClosedStandardStreamsAreOpenedOnDevNull) {
    Start closed;
    closed.closedStreams = true;
    const pid_t game = Launch(
        {"--scene", "CliLayout", "--seconds", "1e9", "--set", "int:LifeNumber=4", "--dump-store"},
        closed);
    // The streams are looked at while the game runs, since its /proc entries go away with it.
    ASSERT_TRUE(AppearsSoon(data / "prefs.json")) << "the game did not start";
    for (int fd = 0; fd <= 2; ++fd) {
        const fs::path open = "/proc/" + std::to_string(game) + "/fd/" + std::to_string(fd);
        std::error_code error;
        // Passing an error code keeps a descriptor that is not open from throwing: the result is
        // then an empty path, which fails the comparison.
        EXPECT_EQ(fs::read_symlink(open, error), "/dev/null") << "descriptor " << fd;
    }
    ::kill(game, SIGTERM);
    // Only the status is checked, because with its streams closed this start captures no output.
    EXPECT_EQ(Wait(game).status, 128 + SIGTERM);
}

TEST_F(ZelvikProcessTest, WhatStandardOutputCannotTakeFailsTheRun) {
    using Args = std::vector<std::string>;
    // Covers each kind of output asked for here: the help, the version and the two dumps.
    for (const Args& args : {Args{"--help"}, Args{"--version"},
                             Args{"--scene", "CliLayout", "--seconds", "0", "--set",
                                  "int:LifeNumber=4", "--dump-store"},
                             Args{"--scene", "CliLayout", "--seconds", "0", "--dump-scene"}}) {
        // Names the first and last argument, so the third case reads "--scene --dump-store".
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args.back() : ""));
        Start full;
        // Linux lets this device be opened for writing but fails each write with ENOSPC, as a full
        // disk would.
        full.out = "/dev/full";
        const Outcome o = Run(args, full);
        EXPECT_EQ(o.status, 1);
        EXPECT_NE(o.err.find("zelvik: cannot write to standard output: No space left on device"),
                  std::string::npos)
            << o.err;
    }
}

TEST_F(ZelvikProcessTest, AReadOnlyDataFolderPlaysAndSaysOnceThatProgressIsNotSaved) {
    // Mounted before the first run, so that the store is written to the disk that later turns
    // read-only.
    SmallTmpfs disk(data, "1m");
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs CAP_SYS_ADMIN)";
    ASSERT_EQ(Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:LifeNumber=4"}).status,
              0);
    // Comes after a run that saved, so the next one finds a store it can read but not replace.
    ASSERT_TRUE(disk.RemountReadOnly());
    const auto before = DataFiles();

    const Outcome o = Run(
        {"--scene", "CliLayout", "--seconds", "0.5", "--set", "int:LifeNumber=2", "--dump-store"});

    // The dump shows the 2 held in memory, while the file on the disk still has the 4, as the last
    // check confirms.
    EXPECT_EQ(o.out, "LifeNumber\tint\t2\n") << "the run played with what it was given";
    EXPECT_EQ(o.status, 1) << "the changes were lost, which the status says";
    std::size_t said = 0;
    // Counts the message by searching again from one character past each hit, so a second report
    // anywhere in standard error is found.
    for (auto at = o.err.find("progress is not being saved"); at != std::string::npos;
         at = o.err.find("progress is not being saved", at + 1)) {
        ++said;
    }
    EXPECT_EQ(said, 1u) << o.err;
    EXPECT_NE(o.err.find("Read-only file system"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("backup"), std::string::npos) << o.err;
    EXPECT_EQ(DataFiles(), before);
}

TEST_F(ZelvikProcessTest, ALinkToNothingAsTheDataFolderIsSaidToBeOne) {
    // A link can be made to a target that does not exist, so data is now a name that is taken but
    // leads to no folder.
    fs::create_symlink(folder / "gone", data);
    const Outcome o = Run({"--seconds", "0"});
    EXPECT_EQ(o.status, 1);
    // Compared whole: the message must be the only thing on standard error.
    EXPECT_EQ(o.err, "zelvik: cannot create the data folder '" + data.string() +
                         "': it is a link to '" + (folder / "gone").string() +
                         "', which does not exist\n");
}

}  // namespace
