#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Store/Store.h"
#include "Tests/Engine/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& environment,
            posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env(environment);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return child;
}

// An X server of the test's own, so that stopping it takes no display from other tests.
class PrivateXServer {
public:
    PrivateXServer() {
        int channel[2];
        if (::pipe(channel) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, channel[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten", "tcp"},
                     {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        ::close(channel[1]);
        char number[16] = {};
        if (pid_ > 0 && ::read(channel[0], number, sizeof number - 1) > 0) {
            display_ = ":" + std::string(number, std::strcspn(number, "\n"));
        }
        ::close(channel[0]);
    }
    ~PrivateXServer() { Stop(); }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Empty when the server could not start.
    const std::string& display() const { return display_; }
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

bool Contains(const fs::path& file, const std::string& part) {
    return TempFolder::Read(file).find(part) != std::string::npos;
}

// The real program in a window on an X server of the test's own, on the level screen with
// fewer than five lives: its quit handler stores the lives deadline, which nothing else writes
// while the window keeps its focus, so finding it in the store shows that the game quit before
// it ended.
class WindowedEndingTest : public ::testing::Test {
protected:
    // The game's process once its window shows frames; -1 when it could not get that far.
    pid_t StartGame() {
        if (server.display().empty()) return -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const pid_t game = Spawn({ZELVIK_BINARY, "--data-dir", data.string(), "--scene", "Level",
                                  "--set", "int:LifeNumber=3", "--set", "int:LevelNumber=1"},
                                 {"DISPLAY=" + server.display(), "SDL_VIDEODRIVER=x11"}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        for (int i = 0; i < 1000 && game > 0 && !Contains(log, "renderer \""); ++i) {
            std::this_thread::sleep_for(10ms);
        }
        if (!Contains(log, "renderer \"")) {
            ADD_FAILURE() << "the window did not open:\n" << TempFolder::Read(log);
            return -1;
        }
        EXPECT_EQ(Deadline(), "") << "stored before the game quit";
        return game;
    }

    static int ExitStatus(pid_t game) {
        int status = 0;
        ::waitpid(game, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string Deadline() const {
        return zk::Store(data / "prefs.json").GetString("exitLifeTimer");
    }

    TempFolder folder;
    fs::path data = folder / "data";
    fs::path log = data / "zelvik.log";
    PrivateXServer server;
};

TEST_F(WindowedEndingTest, LosingTheXServerQuitsTheGameWithItsSave) {
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb to start";
    const pid_t game = StartGame();
    ASSERT_GT(game, 0);
    server.Stop();
    EXPECT_EQ(ExitStatus(game), 1);
    EXPECT_TRUE(Contains(log, "error: the connection to the display is lost: the game quits"))
        << TempFolder::Read(log);
    EXPECT_TRUE(Deadline().starts_with("-")) << "the quit was not saved";
}

// The session ending (SIGHUP) or the system stopping the game (SIGTERM).
TEST_F(WindowedEndingTest, SignalsToStopQuitTheGameWithItsSave) {
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb to start";
    for (const int signal : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signal);
        fs::remove_all(data);
        const pid_t game = StartGame();
        ASSERT_GT(game, 0);
        ::kill(game, signal);
        EXPECT_EQ(ExitStatus(game), 128 + signal);
        EXPECT_TRUE(Deadline().starts_with("-")) << "the quit was not saved";
    }
}

}  // namespace
