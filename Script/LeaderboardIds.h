#pragma once

#include <array>
#include <string>
#include <string_view>

// The game service's leaderboard identifiers, one per planet. The service issues them, so they
// live in a settings asset rather than in code. The asset holds one "leaderB<N>=<identifier>"
// line for each planet N from 1 to 12; blank lines and lines starting with '#' are ignored.
class LeaderboardIds {
public:
    static constexpr std::string_view kAsset = "Settings/Leaderboards.txt";

    // Read from kAsset on first use. Throws std::runtime_error naming the file (and the line) of
    // a missing file, a malformed or repeated line, or a missing planet.
    static const LeaderboardIds& Get();
    static LeaderboardIds Parse(std::string_view text, std::string_view fileName);

    // Throws std::out_of_range for a planet outside 1 … 12.
    const std::string& leaderB(int planet) const;

private:
    static constexpr int kPlanets = 12;
    std::array<std::string, kPlanets> ids_;
};
