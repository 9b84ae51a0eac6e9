#include "Server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace zk::server {

std::int64_t RateLimiter::Take(const std::string& key, Clock::time_point now) {
    if (perMinute_ <= 0) return 0;
    const double perSecond = perMinute_ / 60.0;
    std::lock_guard lock(mutex_);
    if (buckets_.size() >= kMaxKeys) ForgetFullBuckets(now);
    // Keys a flood made up within the last minute: starting afresh costs less than scanning
    // them again for every request.
    if (buckets_.size() >= kMaxKeys) buckets_.clear();
    const auto [found, added] = buckets_.try_emplace(key, Bucket{perMinute_, now});
    Bucket& bucket = found->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(perMinute_, bucket.tokens + elapsed * perSecond);
    bucket.updated = now;
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return 0;
    }
    return std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::ceil((1.0 - bucket.tokens) / perSecond)));
}

// A bucket that has filled up again is the same as none.
void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    const double perSecond = perMinute_ / 60.0;
    std::erase_if(buckets_, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.tokens + elapsed * perSecond >= perMinute_;
    });
}

}  // namespace zk::server
