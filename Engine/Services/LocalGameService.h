#pragma once

#include <filesystem>

#include "Engine/Services/GameService.h"
#include "Engine/Services/LeaderboardFile.h"
#include "Engine/Services/Lifetime.h"
#include "Engine/Services/LocalGameServiceOptions.h"
#include "Engine/Services/ServiceQueue.h"

namespace zk {

// The game service on a desktop: one local player and leaderboards kept in one file of the data
// folder (normally "leaderboards.json", see LeaderboardFile), read when the service is made and
// rewritten on every report. Each board keeps its best report and its last ones (KeptReports). The
// player is signed out until an Authenticate completes, which succeeds unless the options say the
// player chose to play signed out. Completions go through the given queue.
class LocalGameService final : public GameService {
public:
    LocalGameService(ServiceQueue& queue, std::filesystem::path file,
                     LocalGameServiceOptions options);

    void Authenticate(Completion done) override;
    bool IsSignedIn() const override { return signedIn_; }
    std::string PlayerName() const override { return signedIn_ ? options_.playerName : ""; }
    // A report is on disk before its completion says true; a failed write reports false and
    // leaves the leaderboards as they were.
    void ReportScore(const std::string& leaderboardId, std::int64_t score,
                     Completion done) override;

    void ShowLeaderboardUI() override;
    bool IsLeaderboardUIShown() const override { return uiShown_; }
    void CloseLeaderboardUI() override { uiShown_ = false; }
    std::vector<Leaderboard> Leaderboards() const override;

    // The local player alone on each board: their best in the span, at rank 1.
    void LoadBoards(LeaderboardSpan span) override;
    const BoardsView& Boards() const override { return view_; }

private:
    bool Record(const std::string& leaderboardId, std::int64_t score);
    Leaderboard Describe(const std::string& id, const std::string& title) const;
    void Complete(Completion done, bool success);

    ServiceQueue& queue_;
    LeaderboardFile file_;
    LocalGameServiceOptions options_;
    LeaderboardHistory history_;
    bool signedIn_ = false;
    bool uiShown_ = false;
    BoardsView view_;
    // Guards the notices that call back into this object, should it go before the queue.
    Lifetime lifetime_;
};

}  // namespace zk
