// In the browser the device's network reachability is the browser's own (navigator.onLine),
// followed through its "online" and "offline" events: the rewarded advert is refused offline, as
// on a phone without a connection.
#include <emscripten.h>

#include "Engine/Core/Log.h"
#include "Engine/Services/Device.h"

extern "C" EMSCRIPTEN_KEEPALIVE void zelvik_network_changed(int online) {
    if (!zk::Device::ReportNetwork(online != 0)) return;
    zk::Log::Info(online ? "network: the browser is online" : "network: the browser is offline");
}

namespace {

// JavaScript, which the formatter would take for C++.
// clang-format off
EM_JS(int, FollowBrowserNetwork, (), {
    const changed = function() { Module["_zelvik_network_changed"](navigator.onLine ? 1 : 0); };
    window.addEventListener("online", changed);
    window.addEventListener("offline", changed);
    return navigator.onLine ? 1 : 0;
});
// clang-format on

// Before main: the first scene already sees the browser's state.
[[maybe_unused]] const bool kFollowing = [] {
    zelvik_network_changed(FollowBrowserNetwork());
    return true;
}();

}  // namespace
