#pragma once

#include <string>

namespace zk {

// Shows a checked http or https address to the user, logging what it did: the desktop starts
// `opener` (xdg-open unless set) with the address, the browser build opens it in a new tab and
// has no opener. Returns false, with an error logged, when it could not.
bool OpenWebAddress(const std::string& opener, const std::string& url);

}  // namespace zk
