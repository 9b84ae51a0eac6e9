/*
 * Maps spans to names and times to the UTC period they fall in, and reads and formats the clock. A
 * period is known by its first second, so all times within it give the same number.
 */
#include "Server/Spans.h"

#include <chrono>
#include <ctime>

namespace zk::server {

namespace {

constexpr std::int64_t kDay = 86400;
// Indexed by the span's value, so the order must follow the enum.
constexpr std::array<std::string_view, 3> kNames{"all", "weekly", "daily"};

// Rounds down for a positive divisor: second -1 falls on day -1, where plain division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

}  // namespace

std::string_view Spans::Name(Span span) { return kNames[static_cast<std::size_t>(span)]; }

std::optional<Span> Spans::Parse(std::string_view name) {
    for (Span span : kSpans) {
        if (Name(span) == name) return span;
    }
    return std::nullopt;
}

std::int64_t Spans::PeriodStart(Span span, std::int64_t now) {
    const std::int64_t day = FloorDiv(now, kDay);
    // Weeks start on Monday. Day 0 steps back 3 days, day 4 steps back none; adding 7 keeps the
    // remainder positive for days before 1970.
    switch (span) {
        case Span::All:
            return 0;
        case Span::Daily:
            return day * kDay;
        case Span::Weekly:
            // 1970-01-01 was a Thursday, three days after a Monday.
            return (day - ((day % 7 + 7 + 3) % 7)) * kDay;
    }
    return 0;
}

std::int64_t Spans::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t Spans::NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Spans::Rfc3339(std::int64_t time) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace zk::server
