/*
 * Appends an owned copy of each event, in sending order, so the caller's arguments need not
 * outlive the call.
 */
#include "Engine/Services/RecordingAnalytics.h"

namespace zk {

void RecordingAnalytics::Send(std::string_view event, const std::string& levelName,
                              const std::map<std::string, int>& fields) {
    events_.push_back({std::string(event), levelName, fields});
}

}  // namespace zk
