/*
 * Swaps itself in as the analytics sink and stores copies of events; nested recorders must be
 * destroyed in reverse order, so each restores a living sink.
 */
#include "Engine/Services/RecordingAnalytics.h"

#include "Engine/Services/Analytics.h"

namespace zk {

RecordingAnalytics::RecordingAnalytics() : previous_(Analytics::sink()) {
    Analytics::SetSink(this);
}

RecordingAnalytics::~RecordingAnalytics() { Analytics::SetSink(previous_); }

void RecordingAnalytics::Send(std::string_view event, const std::string& levelName,
                              const std::map<std::string, int>& fields) {
    events_.push_back({std::string(event), levelName, fields});
}

}  // namespace zk
