/*
 * Reads the leaderboard identifiers from a text asset of key=value lines and serves them by planet
 * number. The text is parsed once, on first use, and is accepted only if every planet has exactly
 * one non-empty identifier. Errors name the file and, where one line is to blame, its number.
 */
#include "Script/LeaderboardIds.h"

#include <stdexcept>

#include "Engine/Core/Assets.h"
#include "Script/NumberText.h"

namespace {

constexpr std::string_view kKeyPrefix = "leaderB";

std::runtime_error LineError(std::string_view fileName, int line, const std::string& reason) {
    return std::runtime_error(std::string(fileName) + ":" + std::to_string(line) + ": " + reason);
}

}  // namespace

const LeaderboardIds& LeaderboardIds::Get() {
    // If parsing throws, the static stays uninitialised and the next call tries again.
    static const LeaderboardIds ids = Parse(zk::Assets::ReadText(kAsset), kAsset);
    return ids;
}

LeaderboardIds LeaderboardIds::Parse(std::string_view text, std::string_view fileName) {
    LeaderboardIds parsed;
    int lineNumber = 0;
    for (std::string_view rest = text; !rest.empty();) {
        // Without a final newline, end is npos: substr then takes all that is left, and the rest
        // becomes empty, which ends the loop.
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        ++lineNumber;
        // Accepts files with Windows line ends, whose carriage return would otherwise become part
        // of the identifier.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;

        const std::size_t equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        const auto planet = key.starts_with(kKeyPrefix)
                                ? NumberText::ParseInt(key.substr(kKeyPrefix.size()))
                                : std::nullopt;
        // Rebuilding the key from the number allows one spelling per planet, so "leaderB01" is
        // refused even if it parses as 1.
        if (equals == std::string_view::npos || !planet || *planet < 1 || *planet > kPlanets ||
            key != std::string(kKeyPrefix) + std::to_string(*planet))
            throw LineError(fileName, lineNumber, "expected leaderB1=… to leaderB12=…");
        std::string& slot = parsed.ids_[static_cast<std::size_t>(*planet - 1)];
        // An empty slot means not yet set, which works only because empty values are refused
        // below.
        if (!slot.empty())
            throw LineError(fileName, lineNumber,
                            "leaderB" + std::to_string(*planet) + " repeated");
        // Only the first equals sign separates; later ones and any spaces stay in the identifier.
        slot = std::string(line.substr(equals + 1));
        if (slot.empty())
            throw LineError(fileName, lineNumber,
                            "leaderB" + std::to_string(*planet) + " is empty");
    }
    // Runs after the whole text, since the lines may come in any order.
    for (int planet = 1; planet <= kPlanets; ++planet) {
        if (parsed.ids_[static_cast<std::size_t>(planet - 1)].empty())
            throw std::runtime_error(std::string(fileName) + ": leaderB" + std::to_string(planet) +
                                     " is missing");
    }
    return parsed;
}

// Planet 1 is stored at index 0; numbers outside the range throw instead of reading past the
// array.
const std::string& LeaderboardIds::leaderB(int planet) const {
    if (planet < 1 || planet > kPlanets)
        throw std::out_of_range("no leaderboard for planet " + std::to_string(planet));
    return ids_[static_cast<std::size_t>(planet - 1)];
}
