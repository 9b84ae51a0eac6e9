#include "Script/LeaderboardBoard.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/GameService.h"
#include "Engine/Services/Services.h"
#include "Script/ButtonClick.h"
#include "Script/HelperGeneral.h"
#include "Script/TextFormat.h"
#include "TranslationImporter/GameLanguage.h"

ZK_REGISTER_COMPONENT(LeaderboardBoard);

namespace {

zk::GameObject& Child(const zk::GameObject& object, const std::string& name) {
    if (const zk::Transform* child = object.transform().Find(name)) return child->gameObject();
    throw zk::NullReference("\"" + object.path() + "\" has no child \"" + name + "\"");
}

std::string Recent(const zk::Leaderboard& board, int count) {
    std::string text;
    const auto& reports = board.reports;
    const auto shown = std::min<std::size_t>(reports.size(), static_cast<std::size_t>(count));
    for (auto report = reports.rbegin(); report != reports.rbegin() + shown; ++report) {
        if (!text.empty()) text += "  ";
        text += std::to_string(report->score);
    }
    return text;
}

}  // namespace

void LeaderboardBoard::VisitFields(zk::FieldVisitor& v) {
    v.Field("pfBoard", pfBoard);
    v.Field("tmPlayer", tmPlayer);
    v.Field("pfScores", pfScores);
    v.Field("pfRows", pfRows);
    v.Field("pfClose", pfClose);
}

void LeaderboardBoard::Start() {
    pfClose->onClick.AddListener([this] {
        ButtonClick::Play();
        Close();
    });
    Update();
}

// The canvas stays active and only its component is switched, so that its texts are translated
// when the scene starts rather than in the frame the board first shows.
void LeaderboardBoard::Update() {
    if (IsOpen() && zk::Keyboard::GetKeyDown(zk::Keyboard::Key::Escape)) Close();
    const bool open = IsOpen();
    pfBoard->setEnabled(open);
    if (open && !filled) Fill();
    filled = open;
}

void LeaderboardBoard::OnDestroy() {
    if (zk::Button* close = pfClose.get()) close->onClick.RemoveAllListeners();
}

void LeaderboardBoard::Open() {
    zk::GameService& service = zk::Services::gameService();
    if (service.IsSignedIn()) {
        service.ShowLeaderboardUI();
    } else {
        signedOutShown = true;
    }
    filled = false;
}

bool LeaderboardBoard::IsOpen() const {
    return signedOutShown || zk::Services::gameService().IsLeaderboardUIShown();
}

void LeaderboardBoard::Fill() {
    const zk::GameService& service = zk::Services::gameService();
    const bool signedIn = service.IsSignedIn();
    zk::SetText(*tmPlayer, signedIn ? TextFormat::Format(GameLanguage::LocalizedText("Player: {0}"),
                                                         {service.PlayerName()})
                                    : GameLanguage::LocalizedText("You are not signed in"));
    pfScores->SetActive(signedIn);
    if (!signedIn) return;
    const std::vector<zk::Leaderboard> boards = service.Leaderboards();
    int planet = 1;
    for (zk::Transform* row : pfRows->transform().children()) {
        FillRow(row->gameObject(), planet++, boards);
    }
}

void LeaderboardBoard::FillRow(zk::GameObject& row, int planet,
                               const std::vector<zk::Leaderboard>& boards) {
    zk::SetText(Child(row, "Name"), TextFormat::Format(GameLanguage::LocalizedText("Planet {0}"),
                                                       {std::to_string(planet)}));
    const std::string& id = HelperGeneral::leaderB(planet);
    const auto board = std::find_if(boards.begin(), boards.end(),
                                    [&id](const zk::Leaderboard& b) { return b.id == id; });
    const bool scored = board != boards.end() && board->best;
    zk::SetText(Child(row, "Best"), scored ? std::to_string(*board->best) : "-");
    zk::SetText(Child(row, "Recent"), scored ? Recent(*board, kRecentReports) : "");
}

void LeaderboardBoard::Close() {
    signedOutShown = false;
    zk::Services::gameService().CloseLeaderboardUI();
}
