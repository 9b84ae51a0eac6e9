#pragma once

#include <string>

#include "Engine/Services/AdvertCompletion.h"
#include "Engine/Services/AdvertError.h"
#include "Engine/Services/ServiceListener.h"

namespace zk {

// Hears what became of Advertising::Show, on the main loop: either one failure, or a start,
// any number of clicks and one completion.
class AdvertShowListener : public ServiceListener {
public:
    virtual void OnAdvertShowFailure(const std::string& adUnitId, AdvertError error,
                                     const std::string& message) = 0;
    virtual void OnAdvertShowStart(const std::string& adUnitId) = 0;
    virtual void OnAdvertShowClick(const std::string& adUnitId) = 0;
    virtual void OnAdvertShowComplete(const std::string& adUnitId, AdvertCompletion completion) = 0;
};

}  // namespace zk
