/*
 * Counts answered requests and their durations as they finish, and renders the totals as text on
 * demand. One mutex covers the request counts and the histogram, so a rendering never shows half a
 * record; database errors are a separate atomic counter.
 */
#include "Server/Metrics.h"

#include <sstream>

namespace zk::server {

void Metrics::Record(const std::string& route, int status, double seconds) {
    std::lock_guard lock(mutex_);
    ++requests_[{route, status}];
    // Upper bounds are inclusive: 0.003 seconds passes 0.0025 and stops at index 3, the 0.005
    // bucket. Beyond 2.5 it reaches the extra last slot.
    std::size_t bucket = 0;
    while (bucket < kBuckets.size() && seconds > kBuckets[bucket]) ++bucket;
    ++latency_[bucket];
    latencySum_ += seconds;
    ++latencyCount_;
}

std::string Metrics::Text() const {
    std::ostringstream out;
    std::lock_guard lock(mutex_);
    out << "# HELP zelvik_requests_total Requests answered, by route and status.\n"
           "# TYPE zelvik_requests_total counter\n";
    for (const auto& [key, count] : requests_) {
        out << "zelvik_requests_total{route=\"" << key.first << "\",status=\"" << key.second
            << "\"} " << count << "\n";
    }
    out << "# HELP zelvik_request_seconds Time from a whole request to its answer.\n"
           "# TYPE zelvik_request_seconds histogram\n";
    // Slots are stored separately, but Prometheus expects a bucket to include the smaller ones, so
    // they are summed here. The "+Inf" line is the full count.
    std::uint64_t cumulative = 0;
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
        cumulative += latency_[i];
        out << "zelvik_request_seconds_bucket{le=\"" << kBuckets[i] << "\"} " << cumulative << "\n";
    }
    out << "zelvik_request_seconds_bucket{le=\"+Inf\"} " << latencyCount_ << "\n"
        << "zelvik_request_seconds_sum " << latencySum_ << "\n"
        << "zelvik_request_seconds_count " << latencyCount_ << "\n"
        << "# HELP zelvik_database_errors_total Database calls that failed.\n"
           "# TYPE zelvik_database_errors_total counter\n"
        << "zelvik_database_errors_total " << databaseErrors_.load() << "\n";
    return out.str();
}

}  // namespace zk::server
