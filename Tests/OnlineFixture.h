#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Services/BoardsView.h"
#include "Engine/Services/CurlHttpClient.h"
#include "Engine/Services/OnlineGameService.h"
#include "Engine/Services/ServiceQueue.h"

namespace zk::server::test {
class ServerProcess;
}

// A zelvik-server of the test's own: SQLite in a temporary folder, on loopback at a port the
// system picks. Stop and Start bring it down and up again on the same port and database.
class OnlineServer {
public:
    // With `testLimits`, far more new accounts and reports a minute than the service's own
    // limits allow, as many tests make them quickly from one address.
    explicit OnlineServer(bool testLimits = true);
    ~OnlineServer();

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Stop();
    void Start();
    // Stopped, loses its database, as a service whose data was reset.
    void Reset();

private:
    bool testLimits_;
    std::filesystem::path database_;
    std::unique_ptr<zk::server::test::ServerProcess> process_;
    std::uint16_t port_ = 0;
};

// One device playing online: a data folder, a libcurl client and the online game service, whose
// notices go to a queue of its own that Until pumps, polling the client as a frame would.
class OnlineClient {
public:
    OnlineClient(const std::string& url, const std::filesystem::path& dataDir,
                 const std::string& name = "Player");

    zk::OnlineGameService& service() { return *service_; }
    // Polls and pumps until `done` holds or `seconds` of real time have passed; whether it held.
    bool Until(const std::function<bool()>& done, double seconds = 15.0);
    // The completion's flag, once it came.
    std::optional<bool> SignIn();
    std::optional<bool> Report(const std::string& board, std::int64_t score);
    // The view once it is no longer loading.
    const zk::BoardsView& Boards(zk::LeaderboardSpan span);

private:
    zk::ServiceQueue queue_;
    zk::CurlHttpClient http_;
    std::unique_ptr<zk::OnlineGameService> service_;
};

// Skips a test of a build without the server.
#if defined(ZELVIK_SERVER_BINARY)
#define ZK_NEEDS_SERVER() (void)0
#else
#define ZK_NEEDS_SERVER() GTEST_SKIP() << "this build has no zelvik-server"
#endif
