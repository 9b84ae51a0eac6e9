/*
 * Turns an event into one line of JSON and appends it to the rotating file within Send, with no
 * queue of its own. The time is taken from Device when Send runs, so a clock set for the current
 * run shows in the log.
 */
#include "Engine/Services/JsonLinesAnalytics.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Device.h"

namespace zk {

namespace {

// "2024-05-01T12:00:00.250Z"
std::string UtcIsoTime(std::int64_t utcTicks) {
    using namespace std::chrono;
    // floor rounds towards the past, so times before 1970 still split into a day and a
    // non-negative time of day.
    const auto time = floor<milliseconds>(SystemClockFromUtcTicks(utcTicks));
    const auto day = floor<days>(time);
    const year_month_day date(day);
    // 43,200,250 ms past midnight become 12:00:00.250.
    const hh_mm_ss clock(time - day);
    char text[32];
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
        static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::uintmax_t limit)
    : file_(std::move(file), limit) {}

void JsonLinesAnalytics::Send(std::string_view event, const std::string& levelName,
                              const std::map<std::string, int>& fields) {
    // ordered_json keeps the keys in this order, where plain json would sort them. The dump below
    // escapes line breaks inside strings, so one event stays on one line.
    const nlohmann::ordered_json line{{"event", event},
                                      {"level", levelName},
                                      {"fields", fields},
                                      {"time", UtcIsoTime(Device::NowUtcTicks())}};
    // Replacing invalid UTF-8 keeps one odd level name from losing the whole event.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // An event that cannot be written is logged and dropped, not tried again.
    if (!file_.Append(text)) {
        Log::Error("analytics: cannot append to " + path().string() + " (" + file_.error() +
                   "); lost event " + std::string(event) + " " + levelName);
    }
}

}  // namespace zk
