/*
 * Turns the life deadline into stored text and back, and measures it against the device's local
 * clock. DeadlineAfter encodes a moment given in ticks and Stored decodes one, both in the
 * device's time zone, while Countdown and LivesEarned do plain arithmetic on tick differences
 * handed in by the caller. SaveOnExit joins these pieces: it copies the pending deadline to the
 * exit key, or makes a new one.
 */
#include "Script/LifeClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Device.h"
#include "Engine/Store/Prefs.h"
#include "Script/HelperGeneral.h"
#include "Script/StoredKeys.h"

namespace {

constexpr std::int64_t kIntervalTicks = HelperGeneral::lifeTimerInterval * zk::kTicksPerSecond;

}  // namespace

std::int64_t LifeClock::Now() { return zk::Device::NowLocalTicks(); }

std::string LifeClock::DeadlineAfter(std::int64_t now) {
    return zk::EncodeMoment(now + kIntervalTicks, zk::Device::timeZone());
}

std::optional<std::int64_t> LifeClock::Stored(std::string_view key) {
    const std::string text = zk::Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    auto moment = zk::DecodeMoment(text, zk::Device::timeZone());
    if (!moment) {
        zk::Log::Error("stored \"" + std::string(key) + "\" is not a moment: \"" + text + "\"");
    }
    return moment;
}

std::string LifeClock::Countdown(std::int64_t remainingTicks) {
    const std::int64_t seconds = remainingTicks / zk::kTicksPerSecond;
    char text[8];
    // 3725 seconds give 62 % 60 = 2 minutes and 5 seconds, so "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

int LifeClock::LivesEarned(std::int64_t overdueTicks) {
    const double seconds = static_cast<double>(overdueTicks) / zk::kTicksPerSecond;
    // Rounded in single precision, halves to the even neighbour (the default rounding mode).
    const float overdue = std::fabs(std::nearbyint(static_cast<float>(seconds)));
    const std::int64_t lives =
        static_cast<std::int64_t>(overdue) / HelperGeneral::lifeTimerInterval;
    // The cap is applied in 64 bits, before the narrowing to int, so a large count cannot wrap.
    return lives == 0 ? 1
                      : static_cast<int>(std::min<std::int64_t>(lives, HelperGeneral::lifeNumber));
}

void LifeClock::SaveOnExit(int lifeNumber) {
    if (lifeNumber >= HelperGeneral::lifeNumber) return;
    // The pending text is copied as it stands, without being decoded.
    const std::string pending = zk::Prefs::GetString(StoredKeys::LifeTimer);
    zk::Prefs::SetString(StoredKeys::ExitLifeTimer,
                         pending.empty() ? DeadlineAfter(Now()) : pending);
}
