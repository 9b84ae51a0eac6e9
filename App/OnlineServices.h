#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Services/HttpClient.h"
#include "Engine/Services/OnlineGameService.h"

namespace zk {
class ServiceQueue;
}

// The game service of a run that plays online: the zelvik-server at `url`, reached through the
// platform's HTTP client, whose answers are collected once a frame when `queue` is pumped. The
// queue outlives this.
class OnlineServices {
public:
    OnlineServices(zk::ServiceQueue& queue, const std::string& url,
                   const std::filesystem::path& dataDir);
    ~OnlineServices();
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    // What the run is handed, in place of any other game service.
    zk::GameService& gameService() { return gameService_; }
    // Waits for every request in flight to be answered or to time out.
    void WaitForOutstanding() { http_->WaitForOutstanding(); }

    // The name a new account starts with: the desktop's user name, or "Pilot" and four digits
    // where there is none (the browser).
    static std::string NewPlayerName();

private:
    zk::ServiceQueue& queue_;
    std::unique_ptr<zk::HttpClient> http_;
    zk::OnlineGameService gameService_;
};
