#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Store/StoreFile.h"
#include "Tests/Engine/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;
// Game seconds of a run that is to be killed: headless frames come as fast as the machine
// allows, and this keeps the program busy long after any kill has landed.
constexpr const char* kLongRun = "100000";
// Set by the first run only: every later write must carry it along.
constexpr std::int32_t kKept = 7;

// What run n stores. Every run sets all three, so a file holding values of two runs is torn.
std::string NameOf(int n) { return "run " + std::to_string(n) + " \xC3\xA9t\xC3\xA9"; }
float RatioOf(int n) { return static_cast<float>(n) + 0.25f; }

// Where the kills of the runs landed.
struct Tally {
    int kills = 0;
    int beforeWrite = 0;
    int midWrite = 0;
    int afterWrite = 0;

    void Count(bool newValuesStored, bool temporaryLeft) {
        ++kills;
        if (newValuesStored) {
            ++afterWrite;
        } else if (temporaryLeft) {
            ++midWrite;
        } else {
            ++beforeWrite;
        }
    }
};

// The real program, run headless on the test assets with a data folder of its own; each run
// stores its number in every key it sets.
class KilledRunTest : public ::testing::Test {
protected:
    pid_t Start(int n, const char* seconds, bool keepKey = false) {
        std::vector<std::string> args{ZELVIK_BINARY, "--headless",
                                      "--data-dir",  data.string(),
                                      "--assets",    ZELVIK_SOURCE_DIR "/Tests/data/Assets",
                                      "--scene",     "CliLayout",
                                      "--seconds",   seconds,
                                      "--set",       "int:Counter=" + std::to_string(n),
                                      "--set",       "text:Name=" + NameOf(n),
                                      "--set",       "float:Ratio=" + std::to_string(RatioOf(n))};
        if (keepKey) {
            args.insert(args.end(), {"--set", "int:Kept=" + std::to_string(kKept)});
        }
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::runtime_error("cannot start " + args[0]);
        return child;
    }

    static int Wait(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    // The store file as the game would find it on its next start, read from a copy without
    // its backup, so that damage shows as missing keys rather than as a quiet restore.
    zk::StoreMap Stored(const fs::path& file) const {
        const fs::path probe = folder / "probe";
        fs::remove_all(probe);
        fs::create_directories(probe);
        fs::copy_file(file, probe / "prefs.json");
        return zk::StoreFile(probe / "prefs.json").Load();
    }

    // The run whose values the file holds, or -1 with a failure when the keys disagree or are
    // missing.
    int RunIn(const fs::path& file) const {
        const zk::StoreMap entries = Stored(file);
        const auto value = [&](const char* key) -> const zk::StoreValue* {
            const auto found = entries.find(key);
            return found == entries.end() ? nullptr : &found->second;
        };
        const auto* counter = value("Counter");
        const auto* name = value("Name");
        const auto* ratio = value("Ratio");
        const auto* kept = value("Kept");
        if (!counter || !name || !ratio || !kept) {
            ADD_FAILURE() << file.filename() << " lost keys: expected 4, got " << entries.size();
            return -1;
        }
        const int n = std::get<std::int32_t>(*counter);
        EXPECT_EQ(std::get<std::string>(*name), NameOf(n)) << file.filename() << " is torn";
        EXPECT_EQ(std::get<float>(*ratio), RatioOf(n)) << file.filename() << " is torn";
        EXPECT_EQ(std::get<std::int32_t>(*kept), kKept) << file.filename();
        return n;
    }

    // A temporary file written during the run: the kill came in the middle of a store write.
    bool WroteSince(fs::file_time_type started) const {
        for (const char* name : {"prefs.json.tmp", "prefs.json.bak.tmp"}) {
            std::error_code error;
            const auto written = fs::last_write_time(data / name, error);
            if (!error && written >= started) return true;
        }
        return false;
    }

    int DamagedFiles() const {
        return static_cast<int>(std::ranges::count_if(fs::directory_iterator(data), [](auto& e) {
            return e.path().filename().string().find(".damaged-") != std::string::npos;
        }));
    }

    TempFolder folder;
    fs::path data = folder / "data";
};

// A kill can land before, during or after the run's store write: whatever it hits, the file
// holds the whole previous or the whole new state, and the backup the state before that.
TEST_F(KilledRunTest, EveryKeyHoldsTheOldOrTheNewValueAfterAKillAtAnyMoment) {
    // Whole runs without frames end just after their store write, which bounds the moments
    // worth killing at; the first one, on a cold cache and an empty data folder, is slower.
    std::vector<long> runTimes;
    for (int n = 0; n < 3; ++n) {
        const auto begin = Clock::now();
        ASSERT_EQ(Wait(Start(n, "0", n == 0)), 0) << "an unkilled run exits with 0";
        runTimes.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin).count());
        ASSERT_EQ(RunIn(data / "prefs.json"), n);
    }
    std::ranges::sort(runTimes);
    const long runTime = runTimes[1];

    // Kills gather round the store write, where a torn file would show: the aim moves later
    // after each kill that came before the write and earlier after one that came after it, and
    // each kill lands at a random moment in a window round the aim.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> jitter(-runTime / 4, runTime / 4);
    long aim = runTime / 2;
    Tally tally;
    int stored = 2;
    for (int n = 3; n < 3 + kKills; ++n) {
        const auto started = fs::file_time_type::clock::now();
        const pid_t child = Start(n, kLongRun);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::clamp(aim + jitter(random), 0L, 2 * runTime)));
        ::kill(child, SIGKILL);
        const int status = Wait(child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << n << " ended before its kill";

        const int found = RunIn(data / "prefs.json");
        ASSERT_TRUE(found == n || found == stored)
            << "after run " << n << " expected the values of run " << stored << " or " << n
            << ", got " << found;
        if (fs::exists(data / "prefs.json.bak")) {
            const int backup = RunIn(data / "prefs.json.bak");
            ASSERT_TRUE(backup >= 0 && backup <= found)
                << "after run " << n << " the backup holds run " << backup
                << " (-1: unreadable), the file run " << found;
        }
        ASSERT_EQ(DamagedFiles(), 0) << "run " << n << " found its store damaged";
        stored = found;
        aim = std::clamp(aim + (found == n ? -1 : 1) * runTime / 50, 0L, 2 * runTime);
        tally.Count(found == n, WroteSince(started));
    }
    std::cout << tally.kills << " kills over runs of " << runTime / 1000
              << " ms: " << tally.beforeWrite << " before the store write, " << tally.midWrite
              << " in the middle of it, " << tally.afterWrite << " after it\n";
    EXPECT_GT(tally.afterWrite, 0) << "no kill came after a store write";
    EXPECT_GT(tally.beforeWrite, 0) << "no kill came before a store write";
}

}  // namespace
