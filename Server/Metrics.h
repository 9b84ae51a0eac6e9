#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace zk::server {

// What /v1/metrics shows, in Prometheus's text format: requests by route and status, their
// latency as a histogram, and the database's failures.
class Metrics {
public:
    void Record(const std::string& route, int status, double seconds);
    void DatabaseError() { ++databaseErrors_; }
    std::string Text() const;

private:
    static constexpr std::array<double, 12> kBuckets{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                     0.05,   0.1,   0.25,   0.5,   1.0,  2.5};

    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::uint64_t> requests_;
    std::array<std::uint64_t, kBuckets.size() + 1> latency_{};
    double latencySum_ = 0;
    std::uint64_t latencyCount_ = 0;
    std::atomic<std::uint64_t> databaseErrors_{0};
};

}  // namespace zk::server
