#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Services/Leaderboard.h"

namespace zk {

// The game service: the local player's sign-in, score reports to leaderboards and the service's
// own leaderboard display over the game.
//
// Completions are delivered on the main loop, never from inside the call. They may arrive after
// the scene that asked has been replaced, so they should capture nothing a scene owns.
class GameService {
public:
    using Completion = std::function<void(bool success)>;

    virtual ~GameService() = default;

    virtual void Authenticate(Completion done) = 0;
    virtual bool IsSignedIn() const = 0;
    // The signed-in player's name as the service shows it; empty while signed out.
    virtual std::string PlayerName() const = 0;
    // Fails while the local player is not signed in; the score is not kept for later.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score,
                             Completion done) = 0;

    // Opens the display of every leaderboard, for a signed-in player only; the renderer draws
    // it from Leaderboards() while IsLeaderboardUIShown(), and its close control calls
    // CloseLeaderboardUI().
    virtual void ShowLeaderboardUI() = 0;
    virtual bool IsLeaderboardUIShown() const = 0;
    virtual void CloseLeaderboardUI() = 0;
    virtual std::vector<Leaderboard> Leaderboards() const = 0;
};

}  // namespace zk
