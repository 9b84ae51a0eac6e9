/*
 * Turns replay text into pointer events in time order, refusing the whole text at the first bad
 * line. Read fetches the file's content and hands it to Parse, which splits each line into words
 * and has ParseEvent check and convert them. Faults inside a line are thrown as LineError without
 * a place, and Parse adds the name and line number.
 */
#include "Engine/Input/ReplayFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Engine/Core/Files/DurableFile.h"
#include "Engine/Core/FloatChars.h"
#include "Engine/Core/Utf8.h"

namespace zk {

namespace {

// The carriage return counts as a blank, so files with Windows line ends parse the same; getline
// removes only the line feed.
constexpr std::string_view kBlanks = " \t\r";

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t begin = line.find_first_not_of(kBlanks);
    while (begin != std::string_view::npos) {
        // At the last word end may be npos: substr then stops at the end of the line, and the next
        // search finds nothing, which ends the loop.
        const std::size_t end = line.find_first_of(kBlanks, begin);
        words.push_back(line.substr(begin, end - begin));
        begin = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    const auto [end, error] = zk::FromChars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number, so 1.5x is refused, and so are infinities and NaN.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<ReplayEvent::Kind> KindOf(std::string_view word) {
    if (word == "down") return ReplayEvent::Kind::Down;
    if (word == "up") return ReplayEvent::Kind::Up;
    if (word == "move") return ReplayEvent::Kind::Move;
    return std::nullopt;
}

// Positions are kept as floats, where a larger number would turn infinite.
bool FitsFloat(double value) { return std::fabs(value) <= std::numeric_limits<float>::max(); }

class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

ReplayEvent ParseEvent(const std::vector<std::string_view>& words, int lineNumber) {
    const auto form = [] { return LineError("expected 'TIME down|up|move X Y'"); };
    if (words.size() != 4) throw form();
    const auto time = Number(words[0]);
    const auto kind = KindOf(words[1]);
    const auto x = Number(words[2]);
    const auto y = Number(words[3]);
    if (!time || !kind || !x || !y) throw form();
    if (*time < 0.0) throw LineError("time " + std::string(words[0]) + " is negative");
    if (!FitsFloat(*x) || !FitsFloat(*y)) {
        throw LineError("position " + std::string(words[2]) + " " + std::string(words[3]) +
                        " is out of range");
    }
    return {*time, *kind, {static_cast<float>(*x), static_cast<float>(*y)}, lineNumber};
}

}  // namespace

std::vector<ReplayEvent> ReplayFile::Parse(std::string_view text, const std::string& name) {
    std::vector<ReplayEvent> events;
    // Editors that write a byte-order mark write it before the first line, as in wave files.
    std::istringstream lines{std::string(Utf8::WithoutByteOrderMark(text))};
    std::string line;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto words = Words(line);
        if (words.empty() || words.front().starts_with('#')) continue;
        try {
            const ReplayEvent event = ParseEvent(words, number);
            // Equal times pass, so several events can share one moment: 1.0 after 1.0 is kept, 0.9
            // after 1.0 is an error.
            if (!events.empty() && event.time < events.back().time) {
                throw LineError("time " + std::string(words[0]) +
                                " is earlier than the event before it");
            }
            events.push_back(event);
        } catch (const LineError& e) {
            throw std::runtime_error(name + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return events;
}

std::vector<ReplayEvent> ReplayFile::Read(const std::filesystem::path& file) {
    // Opened without blocking and read only when it is a regular file, so that a pipe given as
    // the replay cannot hold the start waiting for a writer.
    std::optional<std::string> text;
    try {
        text = DurableFile::Read(file, DurableFile::kNoLimit, DurableFile::NamedBy::Player);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": cannot read the replay file: " + e.what());
    }
    if (!text)
        throw std::runtime_error(file.string() + ": cannot read the replay file: no such file");
    // Outside the try block, so that a bad line keeps its own message instead of being reported as
    // an unreadable file.
    return Parse(*text, file.string());
}

}  // namespace zk
