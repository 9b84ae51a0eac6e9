#pragma once

#include <string_view>

namespace zk {

// Logs a warning line the first time a given text is warned about, so a missing picture or
// font drawn every frame is reported once instead of flooding the log.
void WarnOnce(std::string_view text);

}  // namespace zk
