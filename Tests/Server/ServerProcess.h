#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zk::server::test {

// A zelvik-server started by a test on a port the OS picks, its standard error in a file.
class ServerProcess {
public:
    struct Options {
        std::vector<std::string> arguments;
        // A limit on the size of every file the server writes (RLIMIT_FSIZE), 0 for none: a
        // disk that fills up.
        std::uint64_t fileSizeLimit = 0;
    };

    ServerProcess(const std::string& database, Options options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::uint16_t port() const { return port_; }
    // Everything the server wrote to standard error so far.
    std::string Log() const;
    void Kill(int signal);
    // The exit status, once it has ended.
    int Wait();

    static std::filesystem::path TempDir(const std::string& name);

private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
    std::filesystem::path logFile_;
};

}  // namespace zk::server::test
