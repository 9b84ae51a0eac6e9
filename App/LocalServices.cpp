#include "App/LocalServices.h"

#include <cstdlib>

namespace {

// The desktop's player is the user logged in, as a phone's is the account signed in.
zk::LocalGameServiceOptions GameServiceOptions() {
    zk::LocalGameServiceOptions options;
    const char* user = std::getenv("USER");
    if (user && *user) options.playerName = user;
    return options;
}

}  // namespace

LocalServices::LocalServices(zk::ServiceQueue& queue, const std::filesystem::path& dataDir)
    : analytics_(dataDir / "analytics.jsonl"),
      gameService_(queue, dataDir / "leaderboards.json", GameServiceOptions()),
      advertising_(queue, zk::AdvertisingSettings::FromAsset("Settings/Advertising.json")) {}
