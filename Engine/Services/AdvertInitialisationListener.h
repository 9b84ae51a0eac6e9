#pragma once

#include <string>

#include "Engine/Services/AdvertError.h"
#include "Engine/Services/ServiceListener.h"

namespace zk {

// Hears how Advertising::Initialise ended, on the main loop.
class AdvertInitialisationListener : public ServiceListener {
public:
    virtual void OnInitialisationComplete() = 0;
    virtual void OnInitialisationFailed(AdvertError error, const std::string& message) = 0;
};

}  // namespace zk
