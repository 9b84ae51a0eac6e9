#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Services/HttpClient.h"
#include "Engine/Services/OnlineGameService.h"

namespace zk {
class GameService;
}

// The game service of a run that plays online: the zelvik-server at `url`, reached through the
// platform's HTTP client, whose answers are collected once a frame when the main service queue
// is pumped. Installed while this lives, over whatever game service was installed before, which
// is put back after.
class OnlineServices {
public:
    OnlineServices(const std::string& url, const std::filesystem::path& dataDir);
    ~OnlineServices();
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    // Waits for every request in flight to be answered or to time out.
    void WaitForOutstanding() { http_->WaitForOutstanding(); }

    // The name a new account starts with: the desktop's user name, or "Pilot" and four digits
    // where there is none (the browser).
    static std::string NewPlayerName();

private:
    std::unique_ptr<zk::HttpClient> http_;
    zk::OnlineGameService gameService_;
    zk::GameService* previousGameService_;
    std::function<void()> previousPoller_;
};
