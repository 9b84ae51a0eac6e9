#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "Engine/Services/Advertising.h"
#include "Engine/Services/AdvertisingSettings.h"
#include "Engine/Services/Lifetime.h"
#include "Engine/Services/ServiceQueue.h"

namespace zk {

// A rewarded-advert stand-in for the desktop: no advert is fetched, a load is ready after the
// settings' loadSeconds, and a shown advert is a full-screen placard that counts down
// placardSeconds of game time (the queue's clock) with a skip control that may be used from
// skipAfterSeconds on. All notices go through
// the given queue.
//
// Initialise succeeds for a non-empty game id matching the settings (when they name one) and
// holds from the call on; its notice follows. Load and Show are refused while
// Device::NetworkReachable() says no, since a real service could neither fetch nor play an
// advert then.
class LocalAdvertising final : public Advertising {
public:
    LocalAdvertising(ServiceQueue& queue, AdvertisingSettings settings);

    void Initialise(const std::string& gameId, bool testMode,
                    AdvertInitialisationListener* listener) override;
    void Load(const std::string& adUnitId, AdvertLoadListener* listener) override;
    void Show(const std::string& adUnitId, AdvertShowListener* listener) override;

    bool IsShowing() const override { return placard_.has_value(); }
    bool IsTestMode() const override { return testMode_; }
    double SecondsLeft() const override;
    bool CanSkip() const override;
    void Skip() override;
    void Click() override;

private:
    struct Refusal {
        AdvertError error;
        std::string message;
    };
    struct Placard {
        double endsAt;
        double skippableAt;
        ServiceQueue::Ticket completion;
        std::function<void()> skipped;
        std::function<void()> clicked;
    };

    std::optional<Refusal> InitialiseRefusal(const std::string& gameId) const;
    std::optional<Refusal> LoadRefusal(const std::string& adUnitId) const;
    std::optional<Refusal> ShowRefusal(const std::string& adUnitId) const;
    void StartPlacard(const std::string& adUnitId, AdvertShowListener* listener);

    ServiceQueue& queue_;
    AdvertisingSettings settings_;
    bool initialised_ = false;
    bool testMode_ = false;
    std::set<std::string, std::less<>> loaded_;
    std::optional<Placard> placard_;
    // Guards the notices that call back into this object, should it go before the queue.
    Lifetime lifetime_;
};

}  // namespace zk
