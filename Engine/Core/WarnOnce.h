#pragma once

#include <string_view>

namespace zk {

// Logs a warning line the first time in a run a given text is warned about, so a missing
// picture or font drawn every frame is reported once instead of flooding the log; the next run
// warns again. Outside any run (a tool, the game service) every warning is logged.
void WarnOnce(std::string_view text);

}  // namespace zk
