#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zk {

// Where analytics events go: a local file, a test's recorder, one day a remote service.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // `event` is one of Analytics::kLevelStart, kLevelComplete, kGameOver.
    virtual void Send(std::string_view event, const std::string& levelName,
                      const std::map<std::string, int>& fields) = 0;
};

}  // namespace zk
