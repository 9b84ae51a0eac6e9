#include "Script/BattlePause.h"

#include <string>

#include "Engine/Core/ComponentRef.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Prefs.h"
#include "Script/MenuTouch.h"
#include "Script/OrbitController.h"
#include "Script/RequiredComponent.h"
#include "Script/SceneNames.h"
#include "Script/ScreenView.h"
#include "Script/StoredKeys.h"

ZK_REGISTER_COMPONENT(BattlePause);

namespace {

// The top bar's boards sit this far below the play area's top edge (their half height and a
// gap).
constexpr float kTopBarDrop = 0.6f;

bool PauseKey() {
    using zk::Keyboard;
    return Keyboard::GetKeyDown(Keyboard::Key::Escape) || Keyboard::GetKeyDown(Keyboard::Key::P);
}

bool Named(const zk::GameObject* control, const char* name) {
    return control && control->name() == name;
}

// The run's pause, which the launcher reads through HoldsFire(): kept in the run, so that a
// battle torn down at once (no OnDestroy) leaves the next run unpaused.
struct PauseState {
    bool paused = false;
    // The frame in which a pause control last acted.
    long long actedFrame = -1;
};

PauseState& Pause() { return zk::RunState::Current().part<PauseState>(); }

bool Paused() { return Pause().paused; }

}  // namespace

bool BattlePause::HoldsFire() { return Paused() || Pause().actedFrame == zk::Time::frameCount(); }

void BattlePause::VisitFields(zk::FieldVisitor& v) {
    v.Field("pfPause", pfPause);
    v.Field("pfBoard", pfBoard);
    v.Field("orbitManager", orbitManager);
}

void BattlePause::Update() {
    placePauseControl();
    if (leaving) return;
    // Once the battle is over its controls are the menus', and a touch on them is theirs to
    // read (and to click for).
    if (!Paused() && !Playing()) return;
    const zk::GameObject* control = MenuTouch::TouchedControl();
    if (!Paused()) {
        if (PauseKey() || Named(control, "pfPause")) Open();
        return;
    }
    if (PauseKey() || Named(control, "pfResume")) Resume();
    if (Named(control, "pfPauseHome")) LeaveForHome();
}

// A window that loses its focus comes back to the board, not to a battle already running; the
// board is then the pause's one sign, with no other layer over it to dismiss first.
void BattlePause::OnApplicationPause(bool paused) {
    if (!paused || !(Paused() || Playing())) return;
    if (!Paused()) Open();
    zk::Engine::Current().SetPauseShownByGame();
}

// A scene left some other way takes no frozen time with it.
void BattlePause::OnDestroy() {
    if (!Paused() && !leaving) return;
    Pause().paused = false;
    zk::Time::setTimeScale(1.0f);
}

// In the top bar's middle while there is a battle to pause (or one paused); switched off after.
void BattlePause::placePauseControl() {
    const ScreenView view = ScreenView::Main();
    pfPause->transform().setPosition({0.0f, view.halfHeight - kTopBarDrop, view.centre.z});
    pfPause->SetActive(Paused() || (!leaving && Playing()));
}

bool BattlePause::Playing() const {
    const OrbitController& battle = Battle();
    return battle.IsPlaying() && !battle.isGameOverState && !battle.isCompleteState;
}

OrbitController& BattlePause::Battle() const {
    return RequiredComponent<OrbitController>(*orbitManager);
}

void BattlePause::Open() {
    Pause().paused = true;
    Acted();
    zk::Time::setTimeScale(0.0f);
    pfBoard->transform().setPosition({0.0f, 0.0f, 0.0f});
    pfBoard->SetActive(true);
}

void BattlePause::Resume() {
    Pause().paused = false;
    Acted();
    zk::Time::setTimeScale(1.0f);
    pfBoard->SetActive(false);
}

// The game-over bookkeeping is the battle controller's, in its next step; the home screen
// opens once it has stored the outcome. The time stays still meanwhile, so neither the
// checkpoint menu nor the level screen that a game over would bring can come first.
void BattlePause::LeaveForHome() {
    leaving = true;
    Acted();
    Battle().GiveUp([pause = zk::ComponentRef<BattlePause>(this)] {
        if (BattlePause* stillHere = pause.get()) stillHere->GoHome();
    });
}

// The outcome is spent here: the home screen, not the level screen, follows this loss.
void BattlePause::GoHome() {
    leaving = false;
    Pause().paused = false;
    zk::Time::setTimeScale(1.0f);
    zk::Prefs::SetString(StoredKeys::GameState, "");
    zk::Prefs::SetInt(StoredKeys::LevelNumber, 0);
    zk::SceneManager::LoadScene(std::string(SceneNames::Loading));
}

void BattlePause::Acted() { Pause().actedFrame = zk::Time::frameCount(); }
