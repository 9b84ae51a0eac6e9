#pragma once

#include <string>

#include "Engine/Services/AdvertError.h"
#include "Engine/Services/ServiceListener.h"

namespace zk {

// Hears how Advertising::Load ended, on the main loop.
class AdvertLoadListener : public ServiceListener {
public:
    virtual void OnAdvertLoaded(const std::string& adUnitId) = 0;
    virtual void OnAdvertFailedToLoad(const std::string& adUnitId, AdvertError error,
                                      const std::string& message) = 0;
};

}  // namespace zk
