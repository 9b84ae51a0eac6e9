#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRef.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Services/BoardsView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"

// The home screen's leaderboard board, drawn from the game service. For each planet, in the span
// its tabs choose (all time, this week, today): the top ten, the player's own rank and best, and
// how many players the board has, in a list that scrolls. While the service is asked it says it
// is loading; when the service cannot be reached it says it is offline and shows the device's
// own bests. The player's name heads it, with a control to change it where the service allows
// one: a text field opens over the name, and a name the service refuses says why.
//
// It shows while the service's leaderboard display is open, or after Open found the player
// signed out of a service that keeps nothing for later, and then says so instead. Its backdrop
// catches every touch; the close control shuts it.
//
// pfSection is the first planet's section (texts "Name", "Players", "Me" and the row "Row01"
// with "Rank", "Name" and "Score"); the board copies it for the other planets and the row for
// the other places when it starts.
class LeaderboardBoard : public zk::Component {
    ZK_COMPONENT(LeaderboardBoard)
public:
    static constexpr std::size_t kMaxNameCharacters = 24;

    zk::ComponentRef<zk::Canvas> pfBoard;
    zk::ObjectRef tmPlayer;
    zk::ComponentRef<zk::Button> pfRename;
    zk::ObjectRef tmRename;
    zk::ObjectRef pfTabs;
    zk::ComponentRef<zk::Button> pfAllTime;
    zk::ComponentRef<zk::Button> pfWeekly;
    zk::ComponentRef<zk::Button> pfDaily;
    zk::ObjectRef tmStatus;
    zk::ObjectRef pfScores;
    zk::ComponentRef<zk::UIRect> pfContent;
    zk::ObjectRef pfSection;
    zk::ComponentRef<zk::Button> pfClose;

    void VisitFields(zk::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Opens the service's display for a signed-in player (or any player of a service that keeps
    // reports for later), or the board saying the player is not signed in.
    void Open();
    bool IsOpen() const;
    zk::LeaderboardSpan span() const { return span_; }

private:
    void MakeSections();
    void ChooseSpan(zk::LeaderboardSpan span);
    void Fill();
    // Returns the section's height in design pixels.
    float FillSection(zk::GameObject& section, int planet, const zk::BoardsView& view);
    void FillPlayer();
    void MarkTabs();
    void RenameTapped();
    void BeginRename();
    void SubmitRename();
    void EndRename();
    void TakeRenameOutcome();
    void Close();

    bool signedOutShown = false;
    bool filled = false;
    std::uint64_t shownRevision = 0;
    zk::LeaderboardSpan span_ = zk::LeaderboardSpan::AllTime;
    bool renaming = false;
    // The rename's outcome, set by the service's completion, which may come after this board
    // has gone: it owns nothing but this.
    std::shared_ptr<std::optional<zk::RenameOutcome>> renameOutcome;
    // What the last rename said, shown in place of the view's state until the next action.
    std::string renameMessage;
};
