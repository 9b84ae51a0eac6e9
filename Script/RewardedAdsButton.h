#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRef.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Services/AdvertLoadListener.h"
#include "Engine/Services/AdvertShowListener.h"
#include "Engine/UI/Button.h"

// The level screen's watch-an-advert button. An advert watched to the end gives the lives
// ConfigCommon sets (with no upper limit), shows "+N Lives" for a few seconds and then reloads
// the level screen to show the new count. Without network a message says adverts are not
// available; the button still asks, and the service's refusal is only logged.
class RewardedAdsButton : public zk::Component,
                          public zk::AdvertLoadListener,
                          public zk::AdvertShowListener {
    ZK_COMPONENT(RewardedAdsButton)
public:
    static constexpr float kMessageSeconds = 4.0f;

    zk::ComponentRef<zk::Button> _showAdButton;
    zk::ObjectRef tmAdMessage;
    zk::ObjectRef tmLivesAdNumber;
    std::string _androidAdUnitId = "Rewarded_Android";
    // Kept with the scene for an iOS build; this build uses the Android unit.
    std::string _iOSAdUnitId = "Rewarded_iOS";

    void VisitFields(zk::FieldVisitor& v) override;
    void Awake() override { _adUnitId = _androidAdUnitId; }
    void Start() override;
    void OnDestroy() override;

    void LoadAd();
    void ShowAd();
    // Silences the menu music and this object's own sources, for a caller that plays an advert.
    void MuteMusicAdIsOn();

    void OnAdvertLoaded(const std::string& adUnitId) override;
    void OnAdvertFailedToLoad(const std::string& adUnitId, zk::AdvertError error,
                              const std::string& message) override;
    void OnAdvertShowFailure(const std::string& adUnitId, zk::AdvertError error,
                             const std::string& message) override;
    void OnAdvertShowStart(const std::string&) override {}
    void OnAdvertShowClick(const std::string&) override {}
    void OnAdvertShowComplete(const std::string& adUnitId,
                              zk::AdvertCompletion completion) override;

private:
    void GoldReward();
    void EndMessage(zk::ObjectRef message, float seconds);
    void DisableNoInternet();

    std::string _adUnitId;
    int lifeNumber = 0;
};
