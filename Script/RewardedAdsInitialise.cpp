/*
 * Passes the advertising service the game identifier, the test flag and this component as its
 * listener, then leaves the rest to the callbacks. Success asks the button on the same object to
 * load an advert; failure is logged and nothing is loaded from here.
 */
#include "Script/RewardedAdsInitialise.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Services/Services.h"
#include "Script/RequiredComponent.h"
#include "Script/RewardedAdsButton.h"

ZK_REGISTER_COMPONENT(RewardedAdsInitialise);

void RewardedAdsInitialise::VisitFields(zk::FieldVisitor& v) {
    v.Field("_androidGameId", _androidGameId);
    v.Field("_iOSGameId", _iOSGameId);
    v.Field("_testMode", _testMode);
}

void RewardedAdsInitialise::InitializeAds() {
    _gameId = _androidGameId;
    zk::Services::advertising().Initialise(_gameId, _testMode, this);
}

void RewardedAdsInitialise::OnInitialisationComplete() {
    zk::Log::Info("initialise awake complete ");
    zk::Log::Info("Advertising initialisation complete.");
    // The load is asked for here rather than in InitializeAds, because the service has to report
    // ready first.
    RequiredComponent<RewardedAdsButton>(gameObject()).LoadAd();
}

void RewardedAdsInitialise::OnInitialisationFailed(zk::AdvertError error,
                                                   const std::string& message) {
    zk::Log::Info("Advertising initialisation failed: " + std::string(zk::AdvertErrorName(error)) +
                  " - " + message);
}
