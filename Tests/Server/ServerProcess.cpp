/*
 * Runs the server binary as a child process and learns its port from the first line it prints. The
 * constructor forks, sends the child's standard output into a pipe and its standard error into a
 * log file, and returns once that line has arrived. pid_ marks a child not yet waited for; Wait
 * sets it to -1, after which Kill and the destructor do nothing.
 */
#include "Tests/Server/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace zk::server::test {

namespace {

// Blocks until a newline, the end of the stream or an error, so a child that dies early yields
// whatever it had printed.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// The folders a test made, removed when its process ends (each test runs in a process of its
// own under CTest).
struct TempDirs {
    std::mutex mutex;
    std::vector<std::filesystem::path> made;
    ~TempDirs() {
        std::error_code ignored;
        for (const auto& dir : made) std::filesystem::remove_all(dir, ignored);
    }
};

}  // namespace

std::filesystem::path ServerProcess::TempDir(const std::string& name) {
    static TempDirs dirs;
    static std::atomic<int> counter{0};
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zelvik-server-test-" + std::to_string(getpid()) +
                                                  "-" + std::to_string(counter++) + "-" + name);
    // A process id can come round again, so a folder left by an earlier run is cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::lock_guard lock(dirs.mutex);
    dirs.made.push_back(dir);
    return dir;
}

ServerProcess::ServerProcess(const std::string& database, Options options) {
    logFile_ = TempDir("log") / "stderr.txt";
    std::vector<std::string> arguments{ZELVIK_SERVER_BINARY, "--listen", "127.0.0.1:0",
                                       "--database", database};
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int err = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, STDERR_FILENO);
        close(out[0]);
        if (options.fileSizeLimit) {
            const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // _exit skips static destructors, so a failed exec does not delete the folders listed in
        // the parent's TempDirs.
        _exit(127);
    }
    // If the parent kept this end open, ReadLine would never see the end of the stream when the
    // server dies.
    close(out[1]);
    const std::string line = ReadLine(out[0]);
    close(out[0]);
    std::smatch match;
    if (!std::regex_search(line, match, std::regex(R"(127\.0\.0\.1:(\d+))"))) {
        // A constructor that throws runs no destructor, so the child is reaped here.
        Wait();
        throw std::runtime_error("zelvik-server did not start: " + line + "\n" + Log());
    }
    port_ = static_cast<std::uint16_t>(std::stoi(match[1]));
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        Kill(SIGTERM);
        Wait();
    }
}

std::string ServerProcess::Log() const {
    std::ifstream in(logFile_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ServerProcess::Kill(int signal) {
    // With a pid of -1, kill would signal every process the test is allowed to signal.
    if (pid_ > 0) kill(pid_, signal);
}

// Returns waitpid's raw status, to be read with WIFEXITED and WEXITSTATUS; a second call returns
// 0.
int ServerProcess::Wait() {
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}

}  // namespace zk::server::test
