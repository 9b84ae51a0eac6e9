#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Services/AdvertInitialisationListener.h"

// Starts the advertising service with the game's identifier when the level screen's advert
// object is created; once the service is ready, the advert button on the same object loads an
// advert.
class RewardedAdsInitialise : public zk::Component, public zk::AdvertInitialisationListener {
    ZK_COMPONENT(RewardedAdsInitialise)
public:
    std::string _androidGameId;
    // Kept with the scene for an iOS build; this build uses the Android identifier.
    std::string _iOSGameId;
    bool _testMode = false;

    void VisitFields(zk::FieldVisitor& v) override;
    void Awake() override { InitializeAds(); }

    void InitializeAds();

    void OnInitialisationComplete() override;
    void OnInitialisationFailed(zk::AdvertError error, const std::string& message) override;

private:
    std::string _gameId;
};
