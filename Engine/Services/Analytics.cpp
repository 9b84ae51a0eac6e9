/*
 * Sends level events to the current run's sink or, without one, to the log. The three event
 * methods differ only in the name they pass to Send, which asks for the sink anew at each event,
 * so a change by SetSink counts from the next one. The pointer is kept in the RunState, so each
 * run has its own.
 */
#include "Engine/Services/Analytics.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"

namespace zk {

namespace {

// Where a run's events go.
struct RunSink {
    // Not owned: a sink destroyed before the run ends must first be replaced through SetSink.
    AnalyticsSink* sink = nullptr;
};

// "analytics level_start 3: Level number=3, Life number=5"
std::string Describe(std::string_view event, const std::string& levelName,
                     const std::map<std::string, int>& fields) {
    std::string text = "analytics " + std::string(event) + " " + levelName + ":";
    // Becomes a comma after the first field. The map yields fields sorted by name, whatever order
    // the caller wrote them in.
    const char* separator = " ";
    for (const auto& [name, value] : fields) {
        text += separator + name + "=" + std::to_string(value);
        separator = ", ";
    }
    return text;
}

}  // namespace

void Analytics::LevelStart(const std::string& levelName, const std::map<std::string, int>& fields) {
    Send(kLevelStart, levelName, fields);
}

void Analytics::LevelComplete(const std::string& levelName,
                              const std::map<std::string, int>& fields) {
    Send(kLevelComplete, levelName, fields);
}

void Analytics::GameOver(const std::string& levelName, const std::map<std::string, int>& fields) {
    Send(kGameOver, levelName, fields);
}

void Analytics::SetSink(AnalyticsSink* sink) { RunState::Current().part<RunSink>().sink = sink; }

AnalyticsSink* Analytics::sink() {
    // Unlike SetSink, this accepts that no run is going on, so events sent then reach the log
    // instead of throwing.
    RunState* run = RunState::CurrentOrNull();
    return run ? run->part<RunSink>().sink : nullptr;
}

void Analytics::Send(std::string_view event, const std::string& levelName,
                     const std::map<std::string, int>& fields) {
    if (AnalyticsSink* target = sink()) {
        target->Send(event, levelName, fields);
    } else {
        Log::Info(Describe(event, levelName, fields));
    }
}

}  // namespace zk
