#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// A stand-in for zelvik-server that only a test of faults the real one cannot show needs: it
// listens on loopback at a port the system picks and answers every request `delaySeconds` late,
// or never (`silent`). Its answers are the least the game service reads: an account, a session,
// an empty board.
class StubServiceSocket {
public:
    struct Options {
        double delaySeconds = 0.0;
        bool silent = false;
    };

    explicit StubServiceSocket(Options options);
    ~StubServiceSocket();
    StubServiceSocket(const StubServiceSocket&) = delete;
    StubServiceSocket& operator=(const StubServiceSocket&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }

private:
    void Serve();
    void Answer(int connection);

    Options options_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};
