#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zk::server {

// A token bucket per key (an address, a player): `perMinute` requests a minute on average, up
// to a minute's worth at once. Each server process keeps its own buckets, so behind a load
// balancer the limits hold per instance. Zero per minute means no limit.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(double perMinute) : perMinute_(perMinute) {}

    // Zero when the request may go ahead (and is counted); otherwise the whole seconds to wait.
    std::int64_t Take(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point updated;
    };
    static constexpr std::size_t kMaxKeys = 100000;

    void ForgetFullBuckets(Clock::time_point now);

    double perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace zk::server
