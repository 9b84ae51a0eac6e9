/*
 * Builds the run's local services, installs them in the engine's global slots and restores the
 * earlier ones at the end.
 */
#include "App/LocalServices.h"

#include <cstdlib>

#include "Engine/Services/Analytics.h"
#include "Engine/Services/ServiceQueue.h"
#include "Engine/Services/Services.h"

namespace {

// The desktop's player is the user logged in, as a phone's is the account signed in.
zk::LocalGameServiceOptions GameServiceOptions() {
    zk::LocalGameServiceOptions options;
    const char* user = std::getenv("USER");
    if (user && *user) options.playerName = user;
    return options;
}

}  // namespace

// Members are initialised in declaration order, so the services exist before they are installed,
// and bad advertising settings throw before any slot has changed.
LocalServices::LocalServices(const std::filesystem::path& dataDir)
    : analytics_(dataDir / "analytics.jsonl"),
      gameService_(zk::ServiceQueue::Main(), dataDir / "leaderboards.json", GameServiceOptions()),
      advertising_(zk::ServiceQueue::Main(),
                   zk::AdvertisingSettings::FromAsset("Settings/Advertising.json")),
      previousAnalytics_(zk::Analytics::sink()),
      previousGameService_(zk::Services::SetGameService(&gameService_)),
      previousAdvertising_(zk::Services::SetAdvertising(&advertising_)) {
    zk::Analytics::SetSink(&analytics_);
}

// This body runs before the members are destroyed, so the slots stop pointing at them in time.
LocalServices::~LocalServices() {
    zk::Analytics::SetSink(previousAnalytics_);
    zk::Services::SetGameService(previousGameService_);
    zk::Services::SetAdvertising(previousAdvertising_);
}
