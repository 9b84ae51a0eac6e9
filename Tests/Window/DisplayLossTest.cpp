/*
 * Starts the game as a child process on a private X server, kills that server under it and checks
 * how the game ends. The test sees the game from outside: through its log and store in a temporary
 * data folder, and through its exit status. The order of steps matters: the server must report its
 * display before the game is spawned, and the game's log must name a renderer before the server is
 * stopped, so that a live connection is what gets lost.
 */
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

// The given environment entries go in front of the inherited ones, so that where a name such as
// DISPLAY occurs twice, a lookup scanning from the start, as glibc's getenv does, finds the test's
// value. The pointer arrays point into args and env, so both are filled completely before any
// pointer is taken. Returns -1 when the spawn fails.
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
        // Descriptor 3 in the child is the pipe's write end, matching the number given to
        // -displayfd below.
        posix_spawn_file_actions_adddup2(&actions, channel[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten", "tcp"},
                     {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        ::close(channel[1]);
        char number[16] = {};
        // With the parent's write end closed, a server that exits without writing makes this read
        // return 0 instead of blocking. The text is cut at the newline: "99\n" gives ":99".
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
        // Makes a second call, such as the destructor's after an explicit Stop, do nothing; kill
        // with -1 would signal every process the user may signal.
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

// The level screen's quit handler stores the lives deadline, which nothing else writes while
// the window keeps its focus: found in the store, it shows that the game quit before it ended.
TEST(DisplayLossTest, LosingTheXServerQuitsTheGameWithItsSave) {
    TempFolder folder;
    const fs::path data = folder / "data";
    const fs::path log = data / "zelvik.log";
    PrivateXServer server;
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb to start";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const pid_t game = Spawn({ZELVIK_BINARY, "--data-dir", data.string(), "--scene", "Level",
                              "--set", "int:LifeNumber=3", "--set", "int:LevelNumber=1"},
                             {"DISPLAY=" + server.display(), "SDL_VIDEODRIVER=x11"}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_GT(game, 0);
    // Polls up to 1000 times, 10 ms apart, so about ten seconds at least before giving up.
    for (int i = 0; i < 1000 && !Contains(log, "renderer \""); ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(Contains(log, "renderer \"")) << "the window did not open:\n"
                                              << TempFolder::Read(log);
    // The baseline: the value is empty before the loss, so one found afterwards was written by the
    // quit.
    EXPECT_EQ(zk::Store(data / "prefs.json").GetString("exitLifeTimer"), "");

    server.Stop();
    int status = 0;
    ::waitpid(game, &status, 0);

    // WIFEXITED tells an ordinary exit with status 1 from a death by signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_TRUE(Contains(log, "error: the connection to the display is lost: the game quits"))
        << TempFolder::Read(log);
    EXPECT_TRUE(zk::Store(data / "prefs.json").GetString("exitLifeTimer").starts_with("-"))
        << "the quit was not saved";
}

}  // namespace
