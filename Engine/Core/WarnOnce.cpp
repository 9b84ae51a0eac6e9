#include "Engine/Core/WarnOnce.h"

#include <set>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"

namespace zk {

namespace {

// The texts the run has warned about.
struct Warned {
    std::set<std::string, std::less<>> texts;
};

// Code outside a run does not draw frames, so it has nothing that repeats a warning each frame:
// it keeps no texts, and a long-lived program does not grow a set of them.
bool FirstTime(std::string_view text) {
    RunState* run = RunState::CurrentOrNull();
    return !run || run->part<Warned>().texts.emplace(text).second;
}

}  // namespace

void WarnOnce(std::string_view text) {
    if (FirstTime(text)) Log::Info("warning: " + std::string(text));
}

}  // namespace zk
