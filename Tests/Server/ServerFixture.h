/*
 * Gives each parameterised test a running server and an HTTP client joined to it. SetUp picks the
 * database, then Start launches the process and points the client at its port. A test may call
 * Start again to restart the server on the same database, and tests without the fixture can use
 * the board constants and ScoresOf alone.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tests/Server/HttpClient.h"
#include "Tests/Server/ServerProcess.h"
#include "Tests/Server/TestDatabase.h"

namespace zk::server::test {

constexpr const char* kPlanet1 = "zelvik_leaderboard_planet_01_placeholder";
constexpr const char* kPlanet8 = "zelvik_leaderboard_planet_08_placeholder";
constexpr const char* kExtraLevel = "zelvik.planet-1";

inline std::string ScoresOf(const std::string& board) {
    return "/v1/leaderboards/" + board + "/scores";
}

// A real zelvik-server on a fresh database of the back end the test is given, without the
// rate limits unless a test asks for them.
class ServerTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        database = FreshDatabase(GetParam());
        Start(
            {"--accounts-per-minute", "0", "--reports-per-minute", "0", "--reads-per-minute", "0"});
    }
    void Start(std::vector<std::string> arguments) {
        // The old process has ended before the new one opens the same database. The new arguments
        // replace the ones SetUp gave, rate limits included.
        server.reset();
        server =
            std::make_unique<ServerProcess>(database, ServerProcess::Options{std::move(arguments)});
        client = std::make_unique<HttpClient>(server->port());
    }
    HttpAnswer Report(const SignedIn& player, const std::string& board, long long score,
                      const std::string& play) {
        return client->Post(ScoresOf(board), {{"score", score}, {"play", play}}, player.token);
    }

    std::string database;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<HttpClient> client;
};

}  // namespace zk::server::test
