#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRef.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Services/Leaderboard.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"

// The home screen's leaderboard board, drawn from the game service: the player's name and, for
// each planet, its best score and its latest reports, newest first. It shows while the service's
// leaderboard display is open, or after Open found the player signed out, and then says so
// instead. Its backdrop catches every touch; the close control, or Escape, shuts it.
//
// pfScores holds the column heads and pfRows, which holds one row per planet in planet order,
// each with the texts "Name", "Best" and "Recent".
class LeaderboardBoard : public zk::Component {
    ZK_COMPONENT(LeaderboardBoard)
public:
    static constexpr int kRecentReports = 3;

    zk::ComponentRef<zk::Canvas> pfBoard;
    zk::ObjectRef tmPlayer;
    zk::ObjectRef pfScores;
    zk::ObjectRef pfRows;
    zk::ComponentRef<zk::Button> pfClose;

    void VisitFields(zk::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Opens the service's display for a signed-in player, or the board saying the player is not
    // signed in.
    void Open();
    bool IsOpen() const;

private:
    void Fill();
    void FillRow(zk::GameObject& row, int planet, const std::vector<zk::Leaderboard>& boards);
    void Close();

    bool signedOutShown = false;
    bool filled = false;
};
