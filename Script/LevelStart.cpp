#include "Script/LevelStart.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Services/GameService.h"
#include "Engine/Services/Services.h"
#include "Engine/Store/Prefs.h"
#include "Script/CagedFriends.h"
#include "Script/GameMusicPlayer.h"
#include "Script/HeartCount.h"
#include "Script/HelperGeneral.h"
#include "Script/LifeClock.h"
#include "Script/LossCause.h"
#include "Script/MenuTouch.h"
#include "Script/RequiredComponent.h"
#include "Script/SceneNames.h"
#include "Script/SortingOrder.h"
#include "Script/StoredKeys.h"
#include "Script/TextFormat.h"
#include "TranslationImporter/GameLanguage.h"

ZK_REGISTER_COMPONENT(LevelStart);

namespace {

constexpr const char* kLevelEndLayer = "LevelEnd";

// Hidden things are switched off, so what the screen shows it switches on where it places it.
void Show(const zk::ObjectRef& object, zk::Vec3 position) {
    object->transform().setPosition(position);
    object->SetActive(true);
}

bool IsPlanet(int levelNumber) {
    return levelNumber >= 1 && levelNumber <= HelperGeneral::totalLevel;
}

// Planets outside 1 to 12 (the home screen's 0, the extra level -1) borrow planet 11's picture.
std::string PlanetSprite(int levelNumber) {
    const int planet = IsPlanet(levelNumber) ? levelNumber : 11;
    char name[32];
    std::snprintf(name, sizeof name, "Item/Planet%02d", planet);
    return name;
}

// An object without children raises an exception naming its path, where front() on an empty list
// would be undefined.
zk::GameObject& FirstChild(const zk::GameObject& object) {
    const auto& children = object.transform().children();
    if (children.empty()) throw zk::NullReference("\"" + object.path() + "\" has no child");
    return children.front()->gameObject();
}

}  // namespace

void LevelStart::VisitFields(zk::FieldVisitor& v) {
    v.Field("pfLevelNumber", pfLevelNumber);
    v.Field("pfLevelPlanet", pfLevelPlanet);
    v.Field("pfLevelFriend", pfLevelFriend);
    v.Field("tmGameScore", tmGameScore);
    v.Field("tmMission", tmMission);
    v.Field("pfEnemy", pfEnemy);
    v.Field("pfGameOver", pfGameOver);
    v.Field("pfYouWin", pfYouWin);
    v.Field("pfWinner", pfWinner);
    v.Field("pfLives", pfLives);
    v.Field("tmLivesNumber", tmLivesNumber);
    v.Field("tmLifeTimer", tmLifeTimer);
    v.Field("pfLifeTimerBg", pfLifeTimerBg);
    v.Field("pfStart", pfStart);
    v.Field("pfRestart", pfRestart);
    v.Field("pfHome", pfHome);
    v.Field("pfNext", pfNext);
    v.Field("tmLossCause", tmLossCause);
    v.Field("tmCagesHint", tmCagesHint);
    v.Field("pfLossFriend", pfLossFriend);
}

// The screen's own sources play whatever the sound-effects setting says; only the music setting
// silences them.
void LevelStart::Awake() {
    const auto sources = gameObject().GetComponents<zk::AudioSource>();
    for (zk::AudioSource* source : sources) {
        source->setIgnoreListenerPause(true);
        source->setIgnoreListenerVolume(true);
    }
    // Only a stored 1 counts as music on. The menu music is then unmuted and the screen's own
    // sources are left as they are; with any other value the own sources are muted and the menu
    // music is not touched here.
    if (zk::Prefs::GetInt(StoredKeys::Music) == 1) {
        GameMusicPlayer::TaggedSource().setMute(false);
        return;
    }
    for (zk::AudioSource* source : sources) source->setMute(true);
}

void LevelStart::Start() {
    // Read first, because the score and continue keys below are built from this number.
    levelNumber = zk::Prefs::GetInt(StoredKeys::LevelNumber);
    zk::SetText(*pfLevelNumber, TextFormat::Format(GameLanguage::LocalizedText("Planet {0}"),
                                                   {std::to_string(levelNumber)}));
    zk::Prefs::SetInt(StoredKeys::Checkpoint, 0);
    zk::Prefs::SetInt(StoredKeys::ContinueNumber(levelNumber), 1);
    gameScore = zk::Prefs::GetInt(StoredKeys::GameScore(levelNumber));
    gameState = zk::Prefs::GetString(StoredKeys::GameState);
    // The battle leaves its result here; no result means that the player has come to start a game.
    if (gameState.empty()) gameState = HelperGeneral::stateNewGame;
    RequiredComponent<zk::SpriteRenderer>(*pfLevelPlanet).sprite = PlanetSprite(levelNumber);
    RequiredComponent<zk::SpriteRenderer>(*pfLevelFriend).sprite = "Item/UfoFriend01";
    lifeNumber = zk::Prefs::GetInt(StoredKeys::LifeNumber);
    // Needs the count read on the line above: a player with full lives has nothing to be credited
    // for the time away.
    if (lifeNumber < HelperGeneral::lifeNumber) addLifeOnReturn();
}

void LevelStart::Update() {
    // Read again each frame, so a count stored elsewhere while the screen is open takes effect in
    // the countdown and in the touch checks.
    lifeNumber = zk::Prefs::GetInt(StoredKeys::LifeNumber);
    // The countdown waits while an advert is on the screen: a reload for a regenerated life
    // would take away the advert button that is to hear of the reward, and the reward with it.
    if (!zk::Services::advertising().IsShowing()) addLife();
    // The face is laid out once. A finished play's state is cleared from the store at that point,
    // so the screen shows a new game the next time it opens unless another battle has left a
    // result. The member gameState keeps its value.
    if (!menuOpened) {
        showEndMenu(gameState);
        if (gameState != HelperGeneral::stateNewGame)
            zk::Prefs::SetString(StoredKeys::GameState, "");
    }
    checkButtonTouch();
}

void LevelStart::MuteMusicAdIsOn() { GameMusicPlayer::MuteWith(gameObject()); }

void LevelStart::showEndMenu(const std::string& menuState) {
    setupLifeMenu();
    showLives();
    Show(pfLevelFriend, {-0.5f, 4.0f, 0.0f});
    if (menuState == HelperGeneral::stateNewGame) {
        showNewGame();
    } else {
        zk::SetText(*tmGameScore,
                    std::to_string(gameScore) + " / " +
                        std::to_string(HelperGeneral::Instance().GetTotalFriend(levelNumber)));
        Show(tmGameScore, {0.8f, 4.0f, 0.0f});
    }
    if (menuState == HelperGeneral::stateGameOver) showGameOver();
    if (menuState == HelperGeneral::stateComplete) showCompleted();
    Show(pfHome, {-1.6f, -5.0f, 0.0f});
    menuOpened = true;
}

void LevelStart::setupLifeMenu() {
    const zk::Vec3 gap = HelperGeneral::posGapToCorner();
    const zk::Vec3 place{-gap.x, gap.y - 0.4f - 0.8f, 0.0f};
    // Switched on and off by the countdown alone: it shows only while a life is to come.
    pfLifeTimerBg->transform().setPosition(place);
    Show(tmLifeTimer, place);
    SortingOrder::Set(*tmLifeTimer, kLevelEndLayer, 2);
}

void LevelStart::showLives() {
    const zk::Vec3 gap = HelperGeneral::posGapToCorner();
    const zk::Vec3 place{-gap.x, gap.y - 0.4f, 0.0f};
    Show(pfLives, place);
    SortingOrder::Set(FirstChild(*pfLives), kLevelEndLayer, 1);
    Show(tmLivesNumber, place);
    SortingOrder::Set(*tmLivesNumber, kLevelEndLayer, 3);
    HeartCount::Show(*tmLivesNumber, lifeNumber);
}

void LevelStart::showNewGame() {
    if (hasLives()) Show(pfStart, {0.0f, -5.0f, 0.0f});
    Show(tmGameScore, {0.5f, 4.0f, 0.0f});
    zk::SetText(*tmGameScore,
                "x " + std::to_string(HelperGeneral::Instance().GetTotalFriend(levelNumber)));
    Show(tmMission, {0.0f, 1.8f, 0.0f});
    Show(pfEnemy, {0.0f, 1.0f, 0.0f});
    SortingOrder::Set(*pfEnemy, kLevelEndLayer, 4);
    if (CagedFriends::OnPlanet(levelNumber)) Show(tmCagesHint, {0.0f, -0.35f, 0.0f});
}

// The game-over face is the one state with a sound of the screen's own: its second source. A
// new game has the menu music alone, and the completed face mutes both sources as it lays out,
// after the battle's winner tune.
void LevelStart::showGameOver() {
    const auto sources = gameObject().GetComponents<zk::AudioSource>();
    if (sources.size() >= 2) sources[1]->Play();
    Show(pfGameOver, {0.0f, 1.0f, 0.0f});
    if (hasLives()) Show(pfRestart, {0.0f, -5.0f, 0.0f});
    reportScore();
    showLossCause();
}

// The cause goes above the crashed saucer, in the empty top of its picture; a shot friend
// bursts beside it.
void LevelStart::showLossCause() {
    const std::string cause = LossCause::Take();
    zk::SetText(*tmLossCause, LossCause::Describe(cause));
    Show(tmLossCause, {0.0f, 3.15f, 0.0f});
    if (cause == LossCause::kFriendHit) Show(pfLossFriend, {-2.7f, 1.3f, 0.0f});
}

// The screen's own sources are muted last to first, however many the scene gives it.
void LevelStart::showCompleted() {
    if (zk::Prefs::GetInt(StoredKeys::Music) == 1) {
        const auto sources = gameObject().GetComponents<zk::AudioSource>();
        for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
            (*source)->setMute(true);
        }
    }
    pfWinner->transform().setPosition({0.0f, 1.0f, 0.0f});
    pfWinner->SetActive(false);
    Show(pfYouWin, {0.0f, 1.0f, 0.0f});
    showAndHide(pfYouWin, pfWinner, 1);
    reportScore();
    if (!hasLives()) return;
    if (levelNumber < HelperGeneral::totalLevel) Show(pfNext, {1.6f, -5.0f, 0.0f});
    Show(pfRestart, {0.0f, -5.0f, 0.0f});
}

// The name built here serves only levels outside 1 to 12; SaveScoreGameCenter replaces it with the
// planet's own identifier.
void LevelStart::reportScore() {
    SaveScoreGameCenter(
        zk::Prefs::GetInt(StoredKeys::GameScore(levelNumber)),
        std::string(HelperGeneral::leaderBoardPlanet) + std::to_string(levelNumber));
}

// The advert placard covers the screen: a touch on it never reaches the controls below.
void LevelStart::checkButtonTouch() {
    if (zk::Services::advertising().IsShowing()) return;
    const zk::GameObject* control = MenuTouch::TouchedControl();
    if (!control) return;
    // The comparisons use the scene objects' names, not the field names: the restart control is
    // "pfReStart", while its field is pfRestart.
    const std::string& name = control->name();
    // Lives are tested again at the touch, since the count may have changed after the button was
    // placed.
    if (name == "pfReStart" && hasLives()) {
        ResetGameScore();
        zk::SceneManager::LoadScene(std::string(SceneNames::Loading));
    }
    if (name == "pfStart" && hasLives()) {
        ResetGameScore();
        // The home screen's planet list scrolls to this planet when it next opens.
        zk::Prefs::SetInt(StoredKeys::LevelPlayed, levelNumber);
        zk::SceneManager::LoadScene(std::string(SceneNames::Loading));
    }
    if (name == "pfHome") {
        // Level 0 makes the loading screen open the home scene.
        zk::Prefs::SetInt(StoredKeys::LevelNumber, 0);
        zk::SceneManager::LoadScene(std::string(SceneNames::Loading));
    }
    if (name == "pfNext") {
        // Level -1 needs its own case, because adding one would give 0, the home scene. Otherwise
        // planet 3 leads to planet 4.
        zk::Prefs::SetInt(StoredKeys::LevelNumber, levelNumber == -1 ? 1 : levelNumber + 1);
        zk::Prefs::SetInt(StoredKeys::LevelPlayed, levelNumber);
        zk::SceneManager::LoadScene(std::string(SceneNames::Loading));
    }
}

void LevelStart::ResetGameScore() { zk::Prefs::SetInt(StoredKeys::GameScore(levelNumber), 0); }

void LevelStart::showAndHide(zk::ObjectRef hide, zk::ObjectRef show, int seconds) {
    // The references are captured by value because the routine runs after this call has returned.
    // The object to show may be empty; the one to hide must be set.
    StartRoutine(static_cast<float>(seconds), [hide, show] {
        hide->SetActive(false);
        if (show) show->SetActive(true);
    });
}

void LevelStart::SaveScoreGameCenter(int ufoCollected, const std::string& leaderBoardId) {
    const std::string id =
        IsPlanet(levelNumber) ? HelperGeneral::leaderB(levelNumber) : leaderBoardId;
    zk::GameService& service = zk::Services::gameService();
    // An online service keeps the report in its outbox until it is delivered, so a play
    // finished while signed out is not lost.
    if (!service.IsSignedIn()) {
        if (!service.KeepsUnsentReports()) {
            zk::Log::Info("auth failed - no save");
            return;
        }
        zk::Log::Info("auth failed - kept for a sign-in");
    }
    service.ReportScore(id, ufoCollected, [](bool success) {
        zk::Log::Info(success ? "Reported score successfully" : "Failed to report score");
    });
}

void LevelStart::addLife() {
    // With full lives no countdown runs, so its background is switched off and its text emptied.
    if (lifeNumber >= HelperGeneral::lifeNumber) {
        pfLifeTimerBg->SetActive(false);
        zk::SetText(*tmLifeTimer, "");
        return;
    }
    pfLifeTimerBg->SetActive(true);
    currentTime = LifeClock::Now();
    // An empty deadline starts a fresh countdown; so does a damaged one, once reported.
    std::optional<std::int64_t> deadline = LifeClock::Stored(StoredKeys::LifeTimer);
    if (!deadline) {
        // The new deadline is stored before use, so the countdown carries on from it after a
        // reload instead of starting over. Reading it back gives the same decoded form as in later
        // frames.
        zk::Prefs::SetString(StoredKeys::LifeTimer, LifeClock::DeadlineAfter(currentTime));
        deadline = LifeClock::Stored(StoredKeys::LifeTimer);
    }
    lifeTimer = *deadline;
    t = lifeTimer - currentTime;
    // A deadline reached exactly still shows "00:00"; the life comes once the clock has passed it.
    // This path gives one life per deadline, while a longer absence is settled in addLifeOnReturn.
    if (t < 0) {
        creditLives(1);
        return;
    }
    zk::SetText(*tmLifeTimer, LifeClock::Countdown(t));
}

// Credits the time spent away from the game, measured from the deadline saved when the application
// was paused or quit.
void LevelStart::addLifeOnReturn() {
    if (zk::Prefs::GetString(StoredKeys::ExitLifeTimer).empty()) return;
    currentTime = LifeClock::Now();
    const std::optional<std::int64_t> saved = LifeClock::Stored(StoredKeys::ExitLifeTimer);
    // Cleared before the value is judged, so one absence cannot be credited twice and a damaged
    // text is reported only once.
    zk::Prefs::SetString(StoredKeys::ExitLifeTimer, "");
    if (!saved) return;
    t = *saved - currentTime;
    // The deadline has not passed, so no life is due and the ordinary countdown in addLife goes
    // on.
    if (t >= 0) return;
    creditLives(LifeClock::LivesEarned(t));
}

// The screen shows the new count by starting afresh.
void LevelStart::creditLives(int earned) {
    // The sum is capped at the full count. Emptying the deadline drops any part of an interval
    // already elapsed, so the next life takes a whole interval. The count must be stored before
    // the load, because the reopened scene reads it from there.
    lifeNumber = std::min(lifeNumber + earned, HelperGeneral::lifeNumber);
    zk::Prefs::SetString(StoredKeys::LifeTimer, "");
    zk::Prefs::SetInt(StoredKeys::LifeNumber, lifeNumber);
    zk::SceneManager::LoadScene(std::string(SceneNames::Level));
}
