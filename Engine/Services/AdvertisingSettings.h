#pragma once

#include <string>
#include <string_view>

namespace zk {

// How the local advertising stand-in behaves. The game id is an ordinary setting, not a secret:
// it identifies the game to the advertising service and ships inside every copy of the game.
struct AdvertisingSettings {
    // The game's identifier with the service; Initialise refuses any other. Empty accepts any.
    std::string gameId;
    // Game-time seconds a Load takes before the advert is ready.
    double loadSeconds = 0.5;
    // Game-time seconds an advert plays before it counts as watched to the end.
    double placardSeconds = 5.0;
    // Game-time seconds from the start of an advert until it may be skipped.
    double skipAfterSeconds = 2.0;

    // Reads a JSON asset such as "Services/Advertising.json" holding any of "gameId",
    // "loadSeconds", "placardSeconds" and "skipAfterSeconds". Throws std::runtime_error naming the
    // asset (and the line, for JSON syntax errors) when it is missing, malformed or out of range.
    static AdvertisingSettings FromAsset(std::string_view relative);
};

}  // namespace zk
