#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Services/AnalyticsSink.h"

namespace zk {

// The platform's three standard level events, each with a level name and named integer fields.
// Events go to the current run's sink (the engine's, see RunSystems); with none, or outside a
// run, each is written as one information line of the log instead, so that nothing vanishes
// unseen.
class Analytics {
public:
    static constexpr std::string_view kLevelStart = "level_start";
    static constexpr std::string_view kLevelComplete = "level_complete";
    static constexpr std::string_view kGameOver = "game_over";

    static void LevelStart(const std::string& levelName, const std::map<std::string, int>& fields);
    static void LevelComplete(const std::string& levelName,
                              const std::map<std::string, int>& fields);
    static void GameOver(const std::string& levelName, const std::map<std::string, int>& fields);

    // Replaces the current run's sink, not owned; null goes back to the log. Throws
    // std::logic_error when no run is going on.
    static void SetSink(AnalyticsSink* sink);
    static AnalyticsSink* sink();

private:
    static void Send(std::string_view event, const std::string& levelName,
                     const std::map<std::string, int>& fields);
};

}  // namespace zk
