#pragma once

#include <filesystem>

#include "Engine/Services/JsonLinesAnalytics.h"
#include "Engine/Services/LocalAdvertising.h"
#include "Engine/Services/LocalGameService.h"

namespace zk {
class ServiceQueue;
}

// The desktop's platform services for one run, keeping their files in the data folder:
// analytics in "analytics.jsonl", leaderboards in "leaderboards.json", and the advert stand-in
// set up from the asset "Settings/Advertising.json". Their completions go to `queue`, which
// outlives them.
class LocalServices {
public:
    // Throws std::runtime_error naming the advertising settings when they are missing or bad.
    LocalServices(zk::ServiceQueue& queue, const std::filesystem::path& dataDir);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // What the run is handed.
    zk::AnalyticsSink& analytics() { return analytics_; }
    zk::GameService& gameService() { return gameService_; }
    zk::Advertising& advertising() { return advertising_; }

private:
    zk::JsonLinesAnalytics analytics_;
    zk::LocalGameService gameService_;
    zk::LocalAdvertising advertising_;
};
