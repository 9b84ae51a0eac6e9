#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Deadlines of regenerated lives: moments on the device's local wall clock, kept in the store
// under "lifeTimer" and "exitLifeTimer". Every reading of the clock goes through zk::Device, so
// tests can move time forward and back.
class LifeClock {
public:
    // The local wall clock, in 100-ns ticks.
    static std::int64_t Now();
    // The stored form of the moment one regeneration interval after `now`.
    static std::string DeadlineAfter(std::int64_t now);
    // The deadline stored under the key; nothing when the key is empty. A text that is not a
    // moment is reported as an error naming the key, and also gives nothing.
    static std::optional<std::int64_t> Stored(std::string_view key);

    // "MM:SS" of a remaining time that is not negative: its minutes and seconds parts, the
    // hours dropped.
    static std::string Countdown(std::int64_t remainingTicks);
    // Lives earned by a deadline this long overdue: whole intervals of the rounded seconds, at
    // least one and never more than the full lives, however far the clock has moved.
    static int LivesEarned(std::int64_t overdueTicks);

    // What the level and home screens do when the application is paused, resumed or quits:
    // with fewer than the full lives, the pending deadline (or a fresh one) is saved under
    // "exitLifeTimer" for the level screen to credit on its next start.
    static void SaveOnExit(int lifeNumber);
};
