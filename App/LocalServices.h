#pragma once

#include <filesystem>

#include "Engine/Services/JsonLinesAnalytics.h"
#include "Engine/Services/LocalAdvertising.h"
#include "Engine/Services/LocalGameService.h"

namespace zk {
class Advertising;
class AnalyticsSink;
class GameService;
}  // namespace zk

// The desktop's platform services for one run, keeping their files in the data folder:
// analytics in "analytics.jsonl", leaderboards in "leaderboards.json", and the advert stand-in
// set up from the asset "Settings/Advertising.json". They are installed while this lives and
// whatever was installed before is put back after.
class LocalServices {
public:
    // Throws std::runtime_error naming the advertising settings when they are missing or bad.
    explicit LocalServices(const std::filesystem::path& dataDir);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

private:
    zk::JsonLinesAnalytics analytics_;
    zk::LocalGameService gameService_;
    zk::LocalAdvertising advertising_;
    zk::AnalyticsSink* previousAnalytics_;
    zk::GameService* previousGameService_;
    zk::Advertising* previousAdvertising_;
};
