#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Services/AnalyticsSink.h"

namespace zk {

struct AnalyticsEvent {
    std::string event;
    std::string levelName;
    std::map<std::string, int> fields;
};

// Keeps every event it is sent, for tests that hand it to their run as its sink.
class RecordingAnalytics : public AnalyticsSink {
public:
    void Send(std::string_view event, const std::string& levelName,
              const std::map<std::string, int>& fields) override;

    const std::vector<AnalyticsEvent>& events() const { return events_; }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace zk
