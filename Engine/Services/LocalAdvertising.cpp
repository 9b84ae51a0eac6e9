/*
 * Imitates an advert service with timed notices on a ServiceQueue. Each request is first put to
 * its refusal check, and the outcome, good or bad, reaches the listener through the queue rather
 * than during the call. The expected order is Initialise, Load, then Show once the load's delay
 * has passed; a successful Show uses up the load. While a placard is up, its completion notice
 * waits in the queue, and either that notice or Skip takes the placard down.
 */
#include "Engine/Services/LocalAdvertising.h"

#include <algorithm>

#include "Engine/Services/Device.h"

namespace zk {

LocalAdvertising::LocalAdvertising(ServiceQueue& queue, AdvertisingSettings settings)
    : queue_(queue), settings_(std::move(settings)) {}

void LocalAdvertising::Initialise(const std::string& gameId, bool testMode,
                                  AdvertInitialisationListener* listener) {
    const auto refusal = InitialiseRefusal(gameId);
    // Set at once rather than with the notice, so a Load made straight after this call is
    // accepted. A refused call also withdraws an earlier success.
    initialised_ = !refusal;
    testMode_ = testMode;
    if (refusal) {
        queue_.Post(NoticeFor(listener, [refusal](AdvertInitialisationListener& l) {
            l.OnInitialisationFailed(refusal->error, refusal->message);
        }));
        return;
    }
    queue_.Post(
        NoticeFor(listener, [](AdvertInitialisationListener& l) { l.OnInitialisationComplete(); }));
}

void LocalAdvertising::Load(const std::string& adUnitId, AdvertLoadListener* listener) {
    if (const auto refusal = LoadRefusal(adUnitId)) {
        queue_.Post(NoticeFor(listener, [adUnitId, refusal](AdvertLoadListener& l) {
            l.OnAdvertFailedToLoad(adUnitId, refusal->error, refusal->message);
        }));
        return;
    }
    auto loaded =
        NoticeFor(listener, [adUnitId](AdvertLoadListener& l) { l.OnAdvertLoaded(adUnitId); });
    // Two lifetimes are at work: this guard covers the service, while the notice inside covers the
    // listener. The unit therefore counts as loaded even when the listener is null or already
    // gone.
    auto ready = lifetime_.Guard([this, adUnitId, loaded = std::move(loaded)] {
        // Recorded before the listener is told, so it can call Show from inside OnAdvertLoaded.
        loaded_.insert(adUnitId);
        if (loaded) loaded();
    });
    queue_.Post(std::move(ready), settings_.loadSeconds);
}

void LocalAdvertising::Show(const std::string& adUnitId, AdvertShowListener* listener) {
    if (const auto refusal = ShowRefusal(adUnitId)) {
        queue_.Post(NoticeFor(listener, [adUnitId, refusal](AdvertShowListener& l) {
            l.OnAdvertShowFailure(adUnitId, refusal->error, refusal->message);
        }));
        return;
    }
    loaded_.erase(adUnitId);
    StartPlacard(adUnitId, listener);
}

void LocalAdvertising::StartPlacard(const std::string& adUnitId, AdvertShowListener* listener) {
    const auto ended = [adUnitId](AdvertCompletion completion) {
        return [adUnitId, completion](AdvertShowListener& l) {
            l.OnAdvertShowComplete(adUnitId, completion);
        };
    };
    // Posted before the completion notice. The queue orders equal due times by ticket, so the
    // start is announced first even when placardSeconds is zero.
    queue_.Post(
        NoticeFor(listener, [adUnitId](AdvertShowListener& l) { l.OnAdvertShowStart(adUnitId); }));
    auto completed = NoticeFor(listener, ended(AdvertCompletion::Completed));
    auto watched = lifetime_.Guard([this, completed = std::move(completed)] {
        // Cleared before the listener hears of it, so a Show made from OnAdvertShowComplete is not
        // refused as AlreadyShowing.
        placard_.reset();
        if (completed) completed();
    });
    const auto completion = queue_.Post(std::move(watched), settings_.placardSeconds);
    // With placardSeconds 30 and skipAfterSeconds 5, a placard started at queue time 100 ends at
    // 130 and can be skipped from 105.
    placard_ = Placard{
        queue_.now() + settings_.placardSeconds, queue_.now() + settings_.skipAfterSeconds,
        completion, NoticeFor(listener, ended(AdvertCompletion::Skipped)),
        NoticeFor(listener, [adUnitId](AdvertShowListener& l) { l.OnAdvertShowClick(adUnitId); })};
}

double LocalAdvertising::SecondsLeft() const {
    return placard_ ? std::max(placard_->endsAt - queue_.now(), 0.0) : 0.0;
}

bool LocalAdvertising::CanSkip() const { return placard_ && queue_.now() >= placard_->skippableAt; }

void LocalAdvertising::Skip() {
    if (!CanSkip()) return;
    // Without this the listener would later get a Completed notice after the Skipped one, and that
    // stale notice could take down a newer placard.
    queue_.Cancel(placard_->completion);
    queue_.Post(std::move(placard_->skipped));
    placard_.reset();
}

void LocalAdvertising::Click() {
    // Copied, not moved, because the placard stays up and each further click must send its own
    // notice. With no listener the notice is empty and Post drops it.
    if (placard_) queue_.Post(placard_->clicked);
}

std::optional<LocalAdvertising::Refusal> LocalAdvertising::InitialiseRefusal(
    const std::string& gameId) const {
    if (gameId.empty()) return Refusal{AdvertError::InvalidArgument, "the game id is empty"};
    if (!settings_.gameId.empty() && gameId != settings_.gameId) {
        return Refusal{AdvertError::InvalidArgument,
                       "game id \"" + gameId + "\" is not this game's"};
    }
    return std::nullopt;
}

std::optional<LocalAdvertising::Refusal> LocalAdvertising::LoadRefusal(
    const std::string& adUnitId) const {
    if (!initialised_) return Refusal{AdvertError::NotInitialised, "not initialised"};
    if (adUnitId.empty()) return Refusal{AdvertError::InvalidArgument, "the advert unit is empty"};
    if (!Device::NetworkReachable()) return Refusal{AdvertError::NoConnection, "no network"};
    return std::nullopt;
}

// The first matching reason wins. Being offline is tested before the load, and Show erases the
// load only after this check passes, so a unit refused for lack of network can still be shown
// later.
std::optional<LocalAdvertising::Refusal> LocalAdvertising::ShowRefusal(
    const std::string& adUnitId) const {
    if (!initialised_) return Refusal{AdvertError::NotInitialised, "not initialised"};
    if (placard_) return Refusal{AdvertError::AlreadyShowing, "another advert is showing"};
    if (!Device::NetworkReachable()) return Refusal{AdvertError::NoConnection, "no network"};
    if (!loaded_.contains(adUnitId)) {
        return Refusal{AdvertError::NotLoaded, "no advert of unit \"" + adUnitId + "\" is loaded"};
    }
    return std::nullopt;
}

}  // namespace zk
