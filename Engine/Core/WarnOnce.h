#pragma once

#include <string_view>

namespace zk {

// Logs a warning line the first time a given text is warned about, so a missing picture or
// font drawn every frame is reported once instead of flooding the log.
void WarnOnce(std::string_view text);
// Every text may be warned about again. A run starts so (the engine calls it as it is made), and
// so does each of the many runs a test program makes in one process.
void ForgetWarnings();

}  // namespace zk
