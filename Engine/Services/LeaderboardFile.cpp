/*
 * Stores the score history as JSON and reads it back strictly. Load takes the bytes through
 * guard_, and Decode checks the format marker, then each board; an exception from Decode makes
 * Load set the whole file aside and return an empty history. Save asks the same guard_ first, so
 * what Load met decides whether writing is allowed, and then encodes everything before it replaces
 * the file.
 */
#include "Engine/Services/LeaderboardFile.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Core/Files/DurableFile.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Log.h"

namespace zk {

namespace {

using nlohmann::json;
namespace chrono = std::chrono;

constexpr const char* kFormatKey = "zelvik-leaderboards";
constexpr int kFormatVersion = 1;

// Whole seconds only, in the one spelling ParseUtc accepts.
std::string FormatUtc(chrono::sys_seconds time) {
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date{day};
    const chrono::hh_mm_ss clock{time - day};
    char text[48] = {};
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

chrono::sys_seconds ParseUtc(const std::string& text) {
    int year = 0, hour = 0, minute = 0, second = 0;
    unsigned month = 0, day = 0;
    // sscanf counts six fields even when the Z is missing or more text follows, so the count alone
    // does not prove the form.
    const bool fields = std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2dZ", &year, &month, &day,
                                    &hour, &minute, &second) == 6;
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    // date.ok() refuses 30 February, which sys_days would turn into a day in March. An hour of 25
    // passes here, moves the time to 01:00 on the next day and so fails the comparison below.
    if (fields && date.ok()) {
        const auto time = chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) +
                          chrono::seconds(second);
        // Writing it back catches out-of-range times and stray characters alike.
        if (FormatUtc(time) == text) return time;
    }
    throw std::runtime_error("\"" + text + "\" is not a UTC time of the form YYYY-MM-DDTHH:MM:SSZ");
}

// The parser keeps non-negative integers as unsigned, so 9223372036854775808 is an integer yet one
// past the int64 maximum, and would turn negative in the conversion. 7.0 is a float and is refused
// too.
std::int64_t ReadScore(const json& value, const std::string& where) {
    const bool fits =
        value.is_number_integer() &&
        !(value.is_number_unsigned() &&
          value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()));
    if (!fits) throw std::runtime_error(where + " is not a 64-bit integer");
    return value.get<std::int64_t>();
}

std::vector<ScoreReport> DecodeBoard(const std::string& id, const json& board) {
    const std::string where = "leaderboard \"" + id + "\"";
    // The list must not be empty: max_element below would return end(), which has no score to
    // read.
    if (!board.is_object() || !board.contains("best") || !board.contains("reports") ||
        !board["reports"].is_array() || board["reports"].empty()) {
        throw std::runtime_error(where + " is not {\"best\": N, \"reports\": [...]}");
    }
    std::vector<ScoreReport> reports;
    for (const auto& report : board["reports"]) {
        if (!report.is_object() || !report.contains("utc") || !report["utc"].is_string()) {
            throw std::runtime_error(where + " has a report without a \"utc\" text");
        }
        // A missing score becomes JSON null, which ReadScore refuses with this board's name in the
        // message.
        reports.push_back({ReadScore(report.value("score", json()), where + " report score"),
                           ParseUtc(report["utc"].get<std::string>())});
    }
    const auto best = std::max_element(reports.begin(), reports.end(),
                                       [](auto& a, auto& b) { return a.score < b.score; });
    // With scores 7 and 12, a best of 12 passes and a best of 7 throws.
    if (ReadScore(board["best"], where + " best") != best->score) {
        throw std::runtime_error(where + " has a best that is not its highest score");
    }
    return reports;
}

LeaderboardHistory Decode(const std::string& bytes) {
    // Parse errors carry the line and column in their message; a key written twice would leave
    // one of its values unread.
    const json document = JsonText::Parse(bytes, JsonText::Keys::Unique);
    // Compared as JSON: made an int, a fractional marker would round to the version and a huge
    // one would be undefined.
    if (!document.is_object() || document.value(kFormatKey, json()) != kFormatVersion) {
        throw std::runtime_error("not a version " + std::to_string(kFormatVersion) +
                                 " leaderboards file");
    }
    const auto boards = document.find("leaderboards");
    if (boards == document.end() || !boards->is_object()) {
        throw std::runtime_error("no \"leaderboards\" object");
    }
    LeaderboardHistory history;
    for (const auto& [id, board] : boards->items()) {
        // One bad board throws out of the loop, so a partial history is never returned.
        history.emplace(id, DecodeBoard(id, board));
    }
    return history;
}

std::string Encode(const LeaderboardHistory& history) {
    json boards = json::object();
    for (const auto& [id, reports] : history) {
        json list = json::array();
        // Starting from the lowest value lets negative scores count: -5 and -3 give a best of -3.
        std::int64_t best = std::numeric_limits<std::int64_t>::min();
        for (const auto& report : reports) {
            list.push_back({{"score", report.score}, {"utc", FormatUtc(report.time)}});
            best = std::max(best, report.score);
        }
        boards[id] = {{"best", best}, {"reports", std::move(list)}};
    }
    // dump throws on an id that is not valid UTF-8; Save catches that before the old file is
    // touched.
    return json{{kFormatKey, kFormatVersion}, {"leaderboards", std::move(boards)}}.dump(1) + "\n";
}

}  // namespace

LeaderboardFile::LeaderboardFile(std::filesystem::path file)
    : file_(std::move(file)), guard_("leaderboards file", "scores are") {}

LeaderboardHistory LeaderboardFile::Load() {
    const auto bytes = guard_.Read(file_);
    if (!bytes) return {};
    try {
        return Decode(*bytes);
    } catch (const std::exception& error) {
        guard_.SetAside(file_, error.what());
        return {};
    }
}

bool LeaderboardFile::Save(const LeaderboardHistory& history) {
    if (!guard_.Allows(file_)) return false;
    try {
        const std::string bytes = Encode(history);
        // A file the next start would refuse to read is not written over a readable one.
        if (bytes.size() > WriteGuard::kMaxFileBytes) {
            throw std::runtime_error(std::to_string(bytes.size()) + " bytes, more than the " +
                                     std::to_string(WriteGuard::kMaxFileBytes) +
                                     " the game reads back");
        }
        // A bare file name has no parent folder to create.
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path());
        DurableFile::Write(file_, bytes);
        return true;
    } catch (const std::exception& error) {
        // Encoding, size, folder and write failures meet here, so Save reports them by returning
        // false instead of throwing.
        Log::Error("leaderboards " + file_.string() + " not written: " + error.what());
        return false;
    }
}

}  // namespace zk
