#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Services/BoardsView.h"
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
    using RenameDone = std::function<void(const RenameOutcome&)>;

    virtual ~GameService() = default;

    virtual void Authenticate(Completion done) = 0;
    virtual bool IsSignedIn() const = 0;
    // The player's name as the service shows it; empty while the service knows no player (a
    // local one while signed out, an online one before its account is made).
    virtual std::string PlayerName() const = 0;
    // Fails while the local player is not signed in, unless KeepsUnsentReports(); the score is
    // then not kept for later.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score,
                             Completion done) = 0;
    // A service that keeps every report until it is delivered (an online one, with its outbox)
    // takes reports while signed out too.
    virtual bool KeepsUnsentReports() const { return false; }

    // Opens the display of every leaderboard, for a signed-in player only; the renderer draws
    // it from Leaderboards() while IsLeaderboardUIShown(), and its close control calls
    // CloseLeaderboardUI().
    virtual void ShowLeaderboardUI() = 0;
    virtual bool IsLeaderboardUIShown() const = 0;
    virtual void CloseLeaderboardUI() = 0;
    virtual std::vector<Leaderboard> Leaderboards() const = 0;

    // Asks for every leaderboard in `span`; Boards() says Loading until the answers are in.
    virtual void LoadBoards(LeaderboardSpan span) = 0;
    virtual const BoardsView& Boards() const = 0;

    // Whether the player can choose the name the service shows.
    virtual bool CanRename() const { return false; }
    // Completes on the main loop; a service that cannot rename completes Offline.
    virtual void Rename(const std::string& name, RenameDone done);
};

}  // namespace zk
