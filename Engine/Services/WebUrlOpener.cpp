#include <emscripten.h>

#include "Engine/Core/Log.h"
#include "Engine/Services/UrlOpener.h"

namespace zk {

namespace {

// A blocked window comes back null. With the "noopener" feature it would always be null, so
// the new tab's link back to the game is cut by hand.
// clang-format off: JavaScript, which the formatter would take for C++.
EM_JS(int, OpenInNewTab, (const char* url), {
    const tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
// clang-format on

}  // namespace

bool OpenWebAddress(const std::string&, const std::string& url) {
    // The game calls this from its frame, after the touch event has been handled, so the
    // browser may block the window; that is reported, not hidden.
    if (OpenInNewTab(url.c_str()) == 0) {
        Log::Error("open url: the browser refused to open " + url);
        return false;
    }
    Log::Info("open url: opened " + url + " in a new tab");
    return true;
}

}  // namespace zk
