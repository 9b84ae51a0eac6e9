#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zk {

// How a LocalGameService is set up by the application (or a test).
struct LocalGameServiceOptions {
    // The player chose to play signed out: every sign-in fails, so nothing is reported.
    bool playSignedOut = false;
    // The local player's name once signed in.
    std::string playerName = "Player";
    // (leaderboard id, title) for the display, which lists these first, in this order, then
    // any other leaderboard that has reports, by id.
    std::vector<std::pair<std::string, std::string>> titles;
    // The UTC clock that stamps reports.
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
};

}  // namespace zk
