/*
 * Keeps the texts already warned about for the whole run and logs only new ones.
 */
#include "Engine/Core/WarnOnce.h"

#include <set>
#include <string>

#include "Engine/Core/Log.h"

namespace zk {

void WarnOnce(std::string_view text) {
    static std::set<std::string, std::less<>> warned;
    if (warned.contains(text)) return;
    warned.emplace(text);
    Log::Info("warning: " + std::string(text));
}

}  // namespace zk
