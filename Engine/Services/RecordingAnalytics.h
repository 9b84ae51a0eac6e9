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

// Keeps every event sent while it is alive, for tests: it becomes the sink when made and puts
// the previous sink back when it goes.
class RecordingAnalytics : public AnalyticsSink {
public:
    RecordingAnalytics();
    ~RecordingAnalytics() override;
    RecordingAnalytics(const RecordingAnalytics&) = delete;
    RecordingAnalytics& operator=(const RecordingAnalytics&) = delete;

    void Send(std::string_view event, const std::string& levelName,
              const std::map<std::string, int>& fields) override;

    const std::vector<AnalyticsEvent>& events() const { return events_; }

private:
    std::vector<AnalyticsEvent> events_;
    AnalyticsSink* previous_;
};

}  // namespace zk
