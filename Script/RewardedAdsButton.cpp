/*
 * Turns a completed advert into extra lives. Awake has chosen the unit identifier by the time
 * Start asks the service for an advert and wires the button; a press asks for the show, and the
 * service reports back through the OnAdvert callbacks, this object being passed as listener. Load
 * and show failures end in the log, while a completed show runs GoldReward, which stores the
 * lives, and EndMessage, which reloads the scene.
 */
#include "Script/RewardedAdsButton.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/Services.h"
#include "Engine/Store/Prefs.h"
#include "Script/ButtonClick.h"
#include "Script/ConfigCommon.h"
#include "Script/GameMusicPlayer.h"
#include "Script/SceneNames.h"
#include "Script/StoredKeys.h"
#include "TranslationImporter/GameLanguage.h"

ZK_REGISTER_COMPONENT(RewardedAdsButton);

namespace {

std::string Failure(zk::AdvertError error, const std::string& message) {
    return std::string(zk::AdvertErrorName(error)) + " - " + message;
}

}  // namespace

void RewardedAdsButton::VisitFields(zk::FieldVisitor& v) {
    v.Field("_showAdButton", _showAdButton);
    v.Field("tmAdMessage", tmAdMessage);
    v.Field("tmLivesAdNumber", tmLivesAdNumber);
    v.Field("_androidAdUnitId", _androidAdUnitId);
    v.Field("_iOSAdUnitId", _iOSAdUnitId);
}

void RewardedAdsButton::Start() {
    LoadAd();
    _showAdButton->onClick.AddListener([this] {
        ButtonClick::Play();
        ShowAd();
    });
    zk::SetText(*tmLivesAdNumber, std::to_string(ConfigCommon::ConfigInstance().lifeAd));
    // Hidden before the network check, which may show the same object again with its own text; in
    // the reverse order that text would be lost at once.
    tmAdMessage->SetActive(false);
    DisableNoInternet();
}

void RewardedAdsButton::OnDestroy() {
    // The listener holds a bare pointer to this component, so it must not outlive it. The button
    // may already be gone by now, hence the null test.
    if (zk::Button* button = _showAdButton.get()) button->onClick.RemoveAllListeners();
}

void RewardedAdsButton::LoadAd() {
    zk::Log::Info("Loading Ad: " + _adUnitId);
    zk::Services::advertising().Load(_adUnitId, this);
}

// Whether an advert is ready is the service's to say: without one it answers with a failure.
void RewardedAdsButton::ShowAd() { zk::Services::advertising().Show(_adUnitId, this); }

void RewardedAdsButton::MuteMusicAdIsOn() { GameMusicPlayer::MuteWith(gameObject()); }

void RewardedAdsButton::OnAdvertLoaded(const std::string& adUnitId) {
    zk::Log::Info("Ad Loaded: " + adUnitId);
}

void RewardedAdsButton::OnAdvertFailedToLoad(const std::string& adUnitId, zk::AdvertError error,
                                             const std::string& message) {
    zk::Log::Info("Error loading Ad Unit " + adUnitId + ": " + Failure(error, message));
}

void RewardedAdsButton::OnAdvertShowFailure(const std::string& adUnitId, zk::AdvertError error,
                                            const std::string& message) {
    zk::Log::Info("Error showing Ad Unit " + adUnitId + ": " + Failure(error, message));
}

void RewardedAdsButton::OnAdvertShowComplete(const std::string& adUnitId,
                                             zk::AdvertCompletion completion) {
    // An advert that was not watched to the end, or one of another unit, earns nothing.
    if (adUnitId != _adUnitId || completion != zk::AdvertCompletion::Completed) return;
    zk::Log::Info("Rewarded advert completed");
    GoldReward();
    LoadAd();
}

void RewardedAdsButton::GoldReward() {
    const int lifeAd = ConfigCommon::ConfigInstance().lifeAd;
    // With 2 lives stored and lifeAd at 3, 5 is written back and the message reads "+3" before the
    // translated word. The store is written before the wait begins, so the reward stands even if
    // the delayed step is dropped.
    lifeNumber = zk::Prefs::GetInt(StoredKeys::LifeNumber) + lifeAd;
    zk::Prefs::SetInt(StoredKeys::LifeNumber, lifeNumber);
    tmAdMessage->SetActive(true);
    zk::SetText(*tmAdMessage,
                "+" + std::to_string(lifeAd) + " " + GameLanguage::LocalizedText("Lives"));
    EndMessage(tmAdMessage, kMessageSeconds);
}

// The level screen reloads to show the new count of lives.
void RewardedAdsButton::EndMessage(zk::ObjectRef message, float seconds) {
    StartRoutine(seconds, [message] {
        message->SetActive(false);
        zk::SceneManager::LoadScene(std::string(SceneNames::Level));
    });
}

// Disables nothing, despite its name: it only puts the notice in the message object, and the
// button keeps its listener.
void RewardedAdsButton::DisableNoInternet() {
    if (zk::Device::NetworkReachable()) return;
    zk::SetText(*tmAdMessage, GameLanguage::LocalizedText("AD not available, try later"));
    tmAdMessage->SetActive(true);
}
