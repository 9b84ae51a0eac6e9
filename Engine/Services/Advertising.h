#pragma once

#include <string>

#include "Engine/Services/AdvertInitialisationListener.h"
#include "Engine/Services/AdvertLoadListener.h"
#include "Engine/Services/AdvertShowListener.h"

namespace zk {

// Rewarded video adverts. Every request answers through its listener, on the main loop and
// never from inside the call; a null listener hears nothing. Listeners destroyed before their
// notice arrives miss it safely.
class Advertising {
public:
    virtual ~Advertising() = default;

    virtual void Initialise(const std::string& gameId, bool testMode,
                            AdvertInitialisationListener* listener) = 0;
    virtual void Load(const std::string& adUnitId, AdvertLoadListener* listener) = 0;
    // Shows the advert loaded for the unit; each loaded advert can be shown once.
    virtual void Show(const std::string& adUnitId, AdvertShowListener* listener) = 0;

    // The advert on the screen, for the renderer to draw over the game and for input to route
    // taps to: a countdown, a skip control and the advert's body.
    virtual bool IsShowing() const = 0;
    virtual bool IsTestMode() const = 0;
    // Seconds until the advert has been watched to the end; 0 when none is showing.
    virtual double SecondsLeft() const = 0;
    // Whether the advert on the screen may be closed early yet: the skip control shows only then.
    virtual bool CanSkip() const = 0;
    // Closes the advert early: its completion is Skipped. Nothing happens when none is showing
    // or it may not be skipped yet.
    virtual void Skip() = 0;
    // A tap on the advert's body: the show listener hears a click.
    virtual void Click() = 0;
};

}  // namespace zk
