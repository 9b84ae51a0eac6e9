#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zk::server {

// The time spans a board is kept for: all time, the week since Monday 00:00 UTC and the day
// since 00:00 UTC. Times are whole seconds since 1970-01-01 UTC.
enum class Span { All = 0, Weekly = 1, Daily = 2 };

constexpr std::array<Span, 3> kSpans{Span::All, Span::Weekly, Span::Daily};

class Spans {
public:
    static std::string_view Name(Span span);
    static std::optional<Span> Parse(std::string_view name);
    // The start of the span that holds `now`: 0 for all time.
    static std::int64_t PeriodStart(Span span, std::int64_t now);
    static std::int64_t Now();
    // Microseconds since 1970-01-01 UTC: the time of a report, fine enough to list equal
    // scores in the order they came.
    static std::int64_t NowMicros();
    static constexpr std::int64_t kMicros = 1000000;
    // RFC 3339 in UTC, such as "2027-01-04T07:00:00Z".
    static std::string Rfc3339(std::int64_t time);
};

}  // namespace zk::server
