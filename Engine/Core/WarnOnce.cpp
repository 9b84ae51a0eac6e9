#include "Engine/Core/WarnOnce.h"

#include <set>
#include <string>

#include "Engine/Core/Log.h"

namespace zk {

namespace {

std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}

}  // namespace

void WarnOnce(std::string_view text) {
    if (Warned().contains(text)) return;
    Warned().emplace(text);
    Log::Info("warning: " + std::string(text));
}

void ForgetWarnings() { Warned().clear(); }

}  // namespace zk
