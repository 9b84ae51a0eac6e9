#include "App/OnlineServices.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "Engine/Services/ServiceQueue.h"
#include "Script/HelperGeneral.h"

namespace {

zk::OnlineGameServiceOptions Options(const std::string& url) {
    zk::OnlineGameServiceOptions options;
    options.url = url;
    options.playerName = OnlineServices::NewPlayerName();
    for (int planet = 1; planet <= HelperGeneral::totalLevel; ++planet) {
        options.boards.push_back(HelperGeneral::leaderB(planet));
    }
    return options;
}

#if !defined(__EMSCRIPTEN__)
// A user name the service takes as it is: 1 to 24 printable ASCII characters.
bool Usable(const char* user) {
    const std::string_view name = user ? user : "";
    return !name.empty() && name.size() <= 24 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
}
#endif

}  // namespace

OnlineServices::OnlineServices(zk::ServiceQueue& queue, const std::string& url,
                               const std::filesystem::path& dataDir)
    : queue_(queue),
      http_(zk::HttpClient::Make()),
      gameService_(queue, *http_, dataDir, Options(url)) {
    queue_.SetPoller([this] { http_->Poll(); });
}

// The queue outlives this, and must not poll a client that has gone.
OnlineServices::~OnlineServices() { queue_.SetPoller({}); }

std::string OnlineServices::NewPlayerName() {
    // The browser's environment names no user of its own.
#if !defined(__EMSCRIPTEN__)
    if (const char* user = std::getenv("USER"); Usable(user)) return user;
#endif
    std::random_device random;
    char name[16];
    std::snprintf(name, sizeof name, "Pilot%04u", static_cast<unsigned>(random() % 10000));
    return name;
}
