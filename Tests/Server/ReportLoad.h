#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Tests/Server/HttpClient.h"

namespace zk::server::test {

// Players reporting to one board as fast as the server answers, each on a connection of its
// own, keeping every report the server acknowledged with 200 and counting the other answers.
class ReportLoad {
public:
    struct Acknowledged {
        std::string play;
        std::int64_t score;
    };

    ReportLoad(std::vector<SignedIn> players, std::string board, std::int64_t maxScore)
        : players_(std::move(players)), board_(std::move(board)), maxScore_(maxScore) {}
    ~ReportLoad() { Stop(); }

    void Start(std::uint16_t port);
    void Stop();

    // By player id.
    std::map<std::string, std::vector<Acknowledged>> acknowledged() const;
    std::map<int, int> statuses() const;
    void ClearStatuses();

private:
    void Run(std::size_t index, std::uint16_t port);

    std::vector<SignedIn> players_;
    std::string board_;
    std::int64_t maxScore_;
    std::atomic<bool> running_{false};
    std::atomic<std::int64_t> nextPlay_{0};
    std::vector<std::thread> threads_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Acknowledged>> acknowledged_;
    std::map<int, int> statuses_;
};

}  // namespace zk::server::test
