/*
 * Draws the game service's leaderboard view as one section per planet, and lets the player pick a
 * time span and change their name. Update polls instead of being told: it redraws when the view's
 * revision moves on or when a method has cleared `filled`. Button handlers therefore change only
 * state and ask the service to load; Fill does the drawing in a later Update. A rename runs from
 * BeginRename through the text entry to SubmitRename, and its answer waits in a shared slot until
 * TakeRenameOutcome collects it.
 */
#include "Script/LeaderboardBoard.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/TextEntry.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/GameService.h"
#include "Engine/Services/Services.h"
#include "Engine/Store/Prefs.h"
#include "Engine/UI/Image.h"
#include "Script/HelperGeneral.h"
#include "Script/RequiredComponent.h"
#include "Script/StoredKeys.h"
#include "Script/TextFormat.h"
#include "TranslationImporter/GameLanguage.h"

ZK_REGISTER_COMPONENT(LeaderboardBoard);

namespace {

using zk::BoardsView;
using zk::LeaderboardSpan;

// Design pixels: a section's heading (name, players, the player's own line), then its rows.
constexpr float kSectionHead = 150.0f;
constexpr float kRowHeight = 48.0f;
constexpr float kSectionGap = 36.0f;

constexpr const char* kTabSprite = "Ui/ButtonWide";
constexpr const char* kSelectedTabSprite = "Ui/ButtonWideSelected";

// Throws with the parent's path and the child's name, so a scene object that was renamed or left
// out is reported by name.
zk::GameObject& Child(const zk::GameObject& object, const std::string& name) {
    if (const zk::Transform* child = object.transform().Find(name)) return child->gameObject();
    throw zk::NullReference("\"" + object.path() + "\" has no child \"" + name + "\"");
}

std::string Localized(std::string_view key) {
    return GameLanguage::LocalizedText(std::string(key));
}

std::string Localized(std::string_view key, const std::vector<std::string>& values) {
    return TextFormat::Format(Localized(key), values);
}

// What the board says of the view's state above the list; nothing once it is ready.
std::string StateText(BoardsView::State state) {
    switch (state) {
        case BoardsView::State::Loading:
            return Localized("Loading scores…");
        case BoardsView::State::Offline:
            return Localized("Offline: your best scores on this device");
        case BoardsView::State::Ready:
            break;
    }
    return "";
}

// Builds the two-digit part of object and sprite names, for rows as well as planets: 3 gives "03",
// 12 gives "12". The scene's names must keep this form, or Child throws.
std::string TwoDigits(int planet) { return (planet < 10 ? "0" : "") + std::to_string(planet); }

// `top` is the distance down from the parent's top edge; it is negated because y grows upwards in
// the interface.
void PlaceAt(zk::GameObject& object, float top) {
    RequiredComponent<zk::UIRect>(object).anchoredPosition.y = -top;
}

// Leading and trailing spaces go, as the service trims them.
std::string Trimmed(const std::string& text) {
    // For two spaces, "Ana Li" and one space, `first` is 2 and the last kept character is at 7, so
    // 7 - 2 + 1 = 6 characters stay. Text of nothing but spaces gives an empty string, which
    // SubmitRename turns down.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are left out.
// "é" is the bytes C3 A9 and counts as 1.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

void LeaderboardBoard::VisitFields(zk::FieldVisitor& v) {
    v.Field("pfBoard", pfBoard);
    v.Field("tmPlayer", tmPlayer);
    v.Field("pfRename", pfRename);
    v.Field("tmRename", tmRename);
    v.Field("pfTabs", pfTabs);
    v.Field("pfAllTime", pfAllTime);
    v.Field("pfWeekly", pfWeekly);
    v.Field("pfDaily", pfDaily);
    v.Field("tmStatus", tmStatus);
    v.Field("pfScores", pfScores);
    v.Field("pfContent", pfContent);
    v.Field("pfSection", pfSection);
    v.Field("pfClose", pfClose);
}

// The sections are made first because the Update at the end may already fill them. That call also
// sets the canvas on or off before the first regular Update.
void LeaderboardBoard::Start() {
    MakeSections();
    pfClose->onClick.AddListener([this] { Close(); });
    pfRename->onClick.AddListener([this] { RenameTapped(); });
    pfAllTime->onClick.AddListener([this] { ChooseSpan(LeaderboardSpan::AllTime); });
    pfWeekly->onClick.AddListener([this] { ChooseSpan(LeaderboardSpan::Weekly); });
    pfDaily->onClick.AddListener([this] { ChooseSpan(LeaderboardSpan::Daily); });
    Update();
}

// The canvas stays active and only its component is switched, so that its texts are translated
// when the scene starts rather than in the frame the board first shows.
void LeaderboardBoard::Update() {
    const bool open = IsOpen();
    pfBoard->setEnabled(open);
    if (!open) {
        // A closed board forgets that it was filled, so the next opening draws it anew even if the
        // revision has not moved.
        filled = false;
        return;
    }
    // SubmitRename ends the renaming itself, and EndRename does nothing once `renaming` is false,
    // so the second test cannot wipe a message the first has just left.
    if (renaming) {
        if (zk::TextEntry::state() == zk::TextEntry::State::Submitted) SubmitRename();
        if (zk::TextEntry::state() == zk::TextEntry::State::Cancelled) EndRename();
    }
    TakeRenameOutcome();
    const zk::BoardsView& view = zk::Services::gameService().Boards();
    if (!filled || view.revision != shownRevision) Fill();
    // The name being typed follows every key.
    if (renaming) zk::SetText(*tmPlayer, zk::TextEntry::text() + "|");
}

// The listeners hold `this`, so they are taken off before a button could call a board that is
// gone. Each reference is tested because a button may have been destroyed earlier.
void LeaderboardBoard::OnDestroy() {
    EndRename();
    for (zk::Button* button :
         {pfClose.get(), pfRename.get(), pfAllTime.get(), pfWeekly.get(), pfDaily.get()}) {
        if (button) button->onClick.RemoveAllListeners();
    }
}

// A service that keeps unsent reports opens its board even when signed out, since it can still
// show the scores on this device. Otherwise `signedOutShown` alone holds the board open, and
// nothing is loaded.
void LeaderboardBoard::Open() {
    zk::GameService& service = zk::Services::gameService();
    if (service.IsSignedIn() || service.KeepsUnsentReports()) {
        service.ShowLeaderboardUI();
        service.LoadBoards(span_);
    } else {
        signedOutShown = true;
    }
    renameMessage.clear();
    filled = false;
}

bool LeaderboardBoard::IsOpen() const {
    return signedOutShown || zk::Services::gameService().IsLeaderboardUIShown();
}

// Planet 1's section and first row come from the scene; the others are copies of them.
void LeaderboardBoard::MakeSections() {
    // The rows are completed before the section is copied, so each copy brings its full set of
    // rows along.
    zk::GameObject& firstRow = Child(*pfSection, "Row01");
    for (int place = 2; place <= zk::BoardStanding::kTopRows; ++place) {
        zk::Instantiate(firstRow, &pfSection->transform()).setName("Row" + TwoDigits(place));
    }
    for (int planet = 2; planet <= HelperGeneral::totalLevel; ++planet) {
        zk::GameObject& section = zk::Instantiate(*pfSection, &pfContent->gameObject().transform());
        section.setName("Section" + TwoDigits(planet));
        RequiredComponent<zk::Image>(Child(section, "Picture")).sprite =
            "Item/Planet" + TwoDigits(planet);
    }
}

void LeaderboardBoard::ChooseSpan(LeaderboardSpan span) {
    span_ = span;
    renameMessage.clear();
    zk::Services::gameService().LoadBoards(span);
}

// Redraws the whole board from the current view. `filled` and the revision are noted first, so the
// early return for a signed-out player counts as a finished fill and is not repeated every frame.
void LeaderboardBoard::Fill() {
    filled = true;
    const zk::GameService& service = zk::Services::gameService();
    const zk::BoardsView& view = service.Boards();
    shownRevision = view.revision;
    const bool signedOutForGood = !service.IsSignedIn() && !service.KeepsUnsentReports();
    pfScores->SetActive(!signedOutForGood);
    pfTabs->SetActive(!signedOutForGood);
    pfRename->gameObject().SetActive(service.CanRename() && service.IsSignedIn());
    if (signedOutForGood) {
        zk::SetText(*tmPlayer, Localized("You are not signed in"));
        zk::SetText(*tmStatus, "");
        return;
    }
    FillPlayer();
    MarkTabs();
    // A rename message takes the place of the loading or offline line until it is cleared.
    zk::SetText(*tmStatus, renameMessage.empty() ? StateText(view.state) : renameMessage);
    // Sections are stacked by their real heights. With three rows planet 1 takes 150 + 3 * 48 =
    // 294, so planet 2 starts at 294 + 36 = 330. The final sum, last gap included, becomes the
    // height of the content.
    float top = 0.0f;
    for (int planet = 1; planet <= HelperGeneral::totalLevel; ++planet) {
        zk::GameObject& section = Child(pfContent->gameObject(), "Section" + TwoDigits(planet));
        PlaceAt(section, top);
        top += FillSection(section, planet, view) + kSectionGap;
    }
    pfContent->sizeDelta.y = top;
}

// Fills one planet's section and returns its height without the gap. Standings are read only from
// a ready view; while it loads, the player's own line is empty and the rows are hidden. A ready
// view without a board for the planet shows 0 players and "No score yet".
float LeaderboardBoard::FillSection(zk::GameObject& section, int planet, const BoardsView& view) {
    zk::SetText(Child(section, "Name"), Localized("Planet {0}", {std::to_string(planet)}));
    const zk::BoardStanding* board = view.state == BoardsView::State::Ready
                                         ? view.Find(HelperGeneral::leaderB(planet))
                                         : nullptr;
    zk::GameObject& players = Child(section, "Players");
    players.SetActive(view.state == BoardsView::State::Ready);
    zk::SetText(players, Localized("Players: {0}", {std::to_string(board ? board->players : 0)}));
    std::string me;
    if (view.state == BoardsView::State::Offline) {
        const int best = zk::Prefs::GetInt(StoredKeys::BestGameScore(planet));
        me = Localized("Best on this device: {0}", {std::to_string(best)});
    } else if (board && board->best && board->rank) {
        me = Localized("Your rank: {0}   Best: {1}",
                       {std::to_string(*board->rank), std::to_string(*board->best)});
    } else if (view.state == BoardsView::State::Ready) {
        me = Localized("No score yet");
    }
    zk::SetText(Child(section, "Me"), me);
    const std::size_t shown = board ? board->top.size() : 0;
    // Surplus rows are switched off, not removed, so a later fill with more scores can use them
    // again. Positions count from the section's top: the third row lies at 150 + 2 * 48 = 246.
    for (std::size_t place = 0; place < zk::BoardStanding::kTopRows; ++place) {
        zk::GameObject& row = Child(section, "Row" + TwoDigits(static_cast<int>(place) + 1));
        row.SetActive(place < shown);
        if (place >= shown) continue;
        const zk::BoardRow& line = board->top[place];
        PlaceAt(row, kSectionHead + kRowHeight * static_cast<float>(place));
        zk::SetText(Child(row, "Rank"), std::to_string(line.rank));
        zk::SetText(Child(row, "Name"), line.name);
        zk::SetText(Child(row, "Score"), std::to_string(line.score));
    }
    return kSectionHead + kRowHeight * static_cast<float>(shown);
}

void LeaderboardBoard::FillPlayer() {
    // During a rename this text shows the name being typed, which Update writes.
    if (renaming) return;
    const zk::GameService& service = zk::Services::gameService();
    const std::string name = service.PlayerName();
    zk::SetText(*tmPlayer, name.empty() ? "" : Localized("Player: {0}", {name}));
}

void LeaderboardBoard::MarkTabs() {
    const std::pair<zk::Button*, LeaderboardSpan> tabs[] = {
        {pfAllTime.get(), LeaderboardSpan::AllTime},
        {pfWeekly.get(), LeaderboardSpan::Weekly},
        {pfDaily.get(), LeaderboardSpan::Daily}};
    for (const auto& [tab, span] : tabs) {
        RequiredComponent<zk::Image>(tab->gameObject()).sprite =
            span == span_ ? kSelectedTabSprite : kTabSprite;
    }
}

// One button both starts the rename and saves it; its label changes with `renaming`.
void LeaderboardBoard::RenameTapped() {
    if (renaming) {
        SubmitRename();
    } else {
        BeginRename();
    }
}

void LeaderboardBoard::BeginRename() {
    renaming = true;
    renameMessage = Localized("Type a new name, then Enter or SAVE");
    zk::SetText(*tmRename, Localized("SAVE"));
    // The text's own box becomes the entry field. On a screen 1000 high, a box at y 900 with
    // height 40 starts 1000 - 900 - 40 = 60 from the top.
    const zk::UIBox box = RequiredComponent<zk::UIRect>(*tmPlayer).screenRect();
    // The field is placed from the top-left corner, the interface from the bottom-left.
    zk::TextEntry::Begin(
        zk::Services::gameService().PlayerName(), kMaxNameCharacters,
        {static_cast<int>(box.x), static_cast<int>(zk::Screen::height() - box.y - box.height),
         static_cast<int>(box.width), static_cast<int>(box.height)});
    filled = false;
}

void LeaderboardBoard::SubmitRename() {
    // The text is read before EndRename closes the entry. The messages below are set after it,
    // because it clears `renameMessage`.
    const std::string name = Trimmed(zk::TextEntry::text());
    EndRename();
    if (name.empty() || Characters(name) > kMaxNameCharacters) {
        renameMessage = Localized("Names have 1 to 24 characters");
        return;
    }
    // The callback shares ownership of the slot, so an answer that arrives after the board is
    // destroyed still has somewhere to go. Each rename gets a new slot; a late answer to an
    // earlier one lands in the old slot and is not shown.
    renameOutcome = std::make_shared<std::optional<zk::RenameOutcome>>();
    zk::Services::gameService().Rename(
        name, [outcome = renameOutcome](const zk::RenameOutcome& result) { *outcome = result; });
}

void LeaderboardBoard::EndRename() {
    if (!renaming) return;
    renaming = false;
    zk::TextEntry::End();
    // OnDestroy also comes through here, when the label may already be gone.
    if (tmRename) zk::SetText(*tmRename, Localized("RENAME"));
    renameMessage.clear();
    filled = false;
}

void LeaderboardBoard::TakeRenameOutcome() {
    if (!renameOutcome || !renameOutcome->has_value()) return;
    // Copied out first, since the reset may free the slot.
    const zk::RenameOutcome outcome = **renameOutcome;
    renameOutcome.reset();
    switch (outcome.result) {
        case zk::RenameOutcome::Result::Renamed:
            renameMessage = Localized("Name changed");
            // The rows show the new name too.
            zk::Services::gameService().LoadBoards(span_);
            break;
        case zk::RenameOutcome::Result::Refused:
            renameMessage = Localized("Name refused: {0}", {outcome.reason});
            break;
        case zk::RenameOutcome::Result::Offline:
            renameMessage = Localized("Offline: the name was not changed");
            break;
    }
    filled = false;
}

void LeaderboardBoard::Close() {
    EndRename();
    signedOutShown = false;
    zk::Services::gameService().CloseLeaderboardUI();
}
