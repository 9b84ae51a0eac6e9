// The API against the real server on each back end: accounts, sessions, reports and boards.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "Server/Spans.h"
#include "Tests/Server/ServerFixture.h"

namespace zk::server::test {
namespace {

using nlohmann::json;

// Runs once for each back end. The account is built and removed step by step, and Bob stays signed
// in as a witness, because Ada's token stops working when her account goes.
TEST_P(ServerTest, AnAccountSignsInRenamesAndGoesWithItsScores) {
    const HttpAnswer created = client->Post("/v1/players", {{"name", "  Ada  "}});
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(created.Json().at("name"), "Ada") << "trimmed";
    const std::string id = created.Json().at("player");
    const std::string secret = created.Json().at("secret");
    // 32 bytes are 256 bits. At 6 bits a character that makes 42.7, rounded up to 43.
    EXPECT_EQ(secret.size(), 43u) << "32 bytes in base64url without padding";
    EXPECT_EQ(secret.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);

    // The right secret with one character added must fail, so a comparison of the beginning alone
    // would not pass.
    EXPECT_EQ(client->Post("/v1/sessions", {{"player", id}, {"secret", secret + "x"}}).status, 401);
    const HttpAnswer session = client->Post("/v1/sessions", {{"player", id}, {"secret", secret}});
    ASSERT_EQ(session.status, 200) << session.body;
    const std::string token = session.Json().at("token");
    const std::string expires = session.Json().at("expires");
    // Read after the answer arrived. If a second ticked over in between, the expiry lies 86399 s
    // from this reading instead of the full day of 86400 s, so both are accepted.
    const std::int64_t now = Spans::Now();
    EXPECT_TRUE(expires == Spans::Rfc3339(now + 86400) || expires == Spans::Rfc3339(now + 86399))
        << expires;

    // Compares the whole object, so an extra field in the answer, the secret for instance, would
    // fail the test.
    EXPECT_EQ(client->Get("/v1/players/me", token).Json(), json({{"player", id}, {"name", "Ada"}}));
    const HttpAnswer renamed =
        client->Send("PATCH", "/v1/players/me", json{{"name", "Δ Ada"}}.dump(), token);
    EXPECT_EQ(renamed.status, 200) << renamed.body;
    EXPECT_EQ(client->Get("/v1/players/me", token).Json().at("name"), "Δ Ada");

    const SignedIn ada{id, secret, token};
    // The score has to be on the board before the account is deleted. Only then does the total
    // falling from 1 to 0 show that it went too.
    ASSERT_EQ(Report(ada, kPlanet1, 9, "play-1").status, 200);
    const SignedIn bob = SignUp(*client, "Bob");
    EXPECT_EQ(
        client->Get("/v1/leaderboards/" + std::string(kPlanet1), bob.token).Json().at("total"), 1);

    EXPECT_EQ(client->Send("DELETE", "/v1/players/me", {}, token).status, 204);
    EXPECT_EQ(client->Get("/v1/players/me", token).status, 401) << "its sessions went with it";
    // The secret is the right one this time, yet a deleted account gets the same 401 as a wrong
    // secret.
    EXPECT_EQ(client->Post("/v1/sessions", {{"player", id}, {"secret", secret}}).status, 401);
    const json board = client->Get("/v1/leaderboards/" + std::string(kPlanet1), bob.token).Json();
    EXPECT_EQ(board.at("total"), 0);
    EXPECT_TRUE(board.at("rows").empty());
}

TEST_P(ServerTest, AReportAnswersTheBestAndRankOfEachSpanAndAPlayCountsOnce) {
    const SignedIn ada = SignUp(*client, "Ada");
    const HttpAnswer first = Report(ada, kPlanet1, 9, "play-1");
    ASSERT_EQ(first.status, 200) << first.body;
    for (const char* span : {"all", "weekly", "daily"}) {
        EXPECT_EQ(first.Json().at(span), json({{"best", 9}, {"rank", 1}, {"improved", true}}))
            << span;
    }
    // A lower score leaves best and rank alone and only turns "improved" to false.
    const HttpAnswer lower = Report(ada, kPlanet1, 4, "play-2");
    EXPECT_EQ(lower.Json().at("all"), json({{"best", 9}, {"rank", 1}, {"improved", false}}));
    const HttpAnswer higher = Report(ada, kPlanet1, 15, "play-3");
    EXPECT_EQ(higher.Json().at("daily"), json({{"best", 15}, {"rank", 1}, {"improved", true}}));

    // The best has risen to 15 since play-2 was first sent, while the first answer said 9. Equal
    // bodies therefore mean that the old answer is repeated and not worked out again.
    const HttpAnswer again = Report(ada, kPlanet1, 4, "play-2");
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, lower.body) << "the same play gets its first answer again";
    // The same play with another score is neither a repeat nor a new play, so it is refused.
    const HttpAnswer conflict = Report(ada, kPlanet1, 5, "play-2");
    EXPECT_EQ(conflict.status, 409) << conflict.body;

    EXPECT_EQ(Report(ada, kPlanet1, 0, "zero").status, 200) << "0 is a score";
    // 7 is the highest score this board accepts, so the limit itself still counts.
    EXPECT_EQ(Report(ada, kExtraLevel, 7, "extra").Json().at("all").at("best"), 7)
        << "the extra level's board takes its friend total";
    const json board = client->Get("/v1/leaderboards/" + std::string(kPlanet1), ada.token).Json();
    // The total counts players, not reports: Ada sent 9, 4, 15 and 0 here and has a single row
    // with her best.
    EXPECT_EQ(board.at("total"), 1);
    ASSERT_EQ(board.at("rows").size(), 1u);
    EXPECT_EQ(board.at("rows")[0].at("score"), 15);
    EXPECT_EQ(board.at("me"), json({{"best", 15}, {"rank", 1}}));
}

TEST_P(ServerTest, EqualScoresShareARankAndAreListedEarliestFirst) {
    const SignedIn ada = SignUp(*client, "Ada");
    const SignedIn bob = SignUp(*client, "Bob");
    const SignedIn cy = SignUp(*client, "Cy");
    const SignedIn dee = SignUp(*client, "Dee");
    // Ada reports 10 before Cy does. The order of these calls decides which of the two is listed
    // first.
    ASSERT_EQ(Report(ada, kPlanet1, 10, "a").status, 200);
    ASSERT_EQ(Report(bob, kPlanet1, 12, "b").status, 200);
    ASSERT_EQ(Report(cy, kPlanet1, 10, "c").status, 200);
    const HttpAnswer last = Report(dee, kPlanet1, 3, "d");
    // Scores 12, 10 and 10 beat Dee's 3, which gives 1 + 3 = 4.
    EXPECT_EQ(last.Json().at("all").at("rank"), 4) << "1 + players with a better best";

    const json board =
        client->Get("/v1/leaderboards/" + std::string(kPlanet1) + "?span=weekly", dee.token).Json();
    EXPECT_EQ(board.at("span"), "weekly");
    EXPECT_EQ(board.at("total"), 4);
    std::vector<std::pair<std::string, int>> rows;
    for (const json& row : board.at("rows")) rows.emplace_back(row.at("name"), row.at("rank"));
    // Ada and Cy share rank 2, so rank 3 is left out and Dee comes fourth.
    const std::vector<std::pair<std::string, int>> expected{
        {"Bob", 1}, {"Ada", 2}, {"Cy", 2}, {"Dee", 4}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(board.at("me"), json({{"best", 3}, {"rank", 4}}));
    EXPECT_TRUE(board.at("rows")[0].at("time").get<std::string>().ends_with("Z"));

    const json list = client->Get("/v1/leaderboards", ada.token).Json().at("leaderboards");
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list[0].at("id"), kPlanet1);
    EXPECT_EQ(list[0].at("players"), 4);
    // Only Bob's 12 is better than Ada's 10. Cy's equal score does not push her down.
    EXPECT_EQ(list[0].at("me").at("daily"), json({{"best", 10}, {"rank", 2}}));
    // A board without a report from the player gives null and not 0, because 0 is a score that can
    // be reported.
    EXPECT_EQ(list[1].at("me").at("all"), json({{"best", nullptr}, {"rank", nullptr}}));
}

TEST_P(ServerTest, EveryPlanetHasItsBoardWithItsFriendTotal) {
    const SignedIn ada = SignUp(*client, "Ada");
    const json list = client->Get("/v1/leaderboards", ada.token).Json().at("leaderboards");
    // The ids come from the game's own settings, so the test fails if game and server stop
    // agreeing on them or on their order.
    std::ifstream idFile(ZELVIK_SOURCE_DIR "/Assets/Settings/Leaderboards.txt");
    std::vector<std::string> ids;
    for (std::string line; std::getline(idFile, line);) {
        // Keeps what follows the '=' on each line that begins with "leaderB", and passes over the
        // other lines.
        if (line.starts_with("leaderB")) ids.push_back(line.substr(line.find('=') + 1));
    }
    ids.push_back(kExtraLevel);
    // In the order of the boards: planet 1 has 15 at index 0, planet 8 has 26 at index 7, and the
    // extra level comes last with 7. A new board needs its total at the same position as its id.
    const std::vector<int> friendTotals{15, 18, 16, 21, 20, 24, 24, 26, 25, 20, 10, 15, 7};
    ASSERT_EQ(list.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(list[i].at("id"), ids[i]);
        EXPECT_EQ(list[i].at("max"), friendTotals[i]) << ids[i];
        EXPECT_EQ(list[i].at("players"), 0);
    }
    EXPECT_EQ(Report(ada, kPlanet1, 16, "over").status, 422) << "more than planet 1's 15 friends";
    // A score equal to the total is accepted. Only one above it gets the 422.
    EXPECT_EQ(Report(ada, kPlanet8, 26, "all-friends").status, 200);
}

TEST_P(ServerTest, RowsFromMeAreCentredOnThePlayer) {
    // Player i scores i, so the index used below is also the score, and the rank is 25 - i.
    std::vector<SignedIn> players;
    for (int score = 0; score < 25; ++score) {
        players.push_back(SignUp(*client, "P" + std::to_string(score)));
        // Each player reports under the same play id "p" and still gets a 200, so a play id needs
        // to be unique only for its player.
        ASSERT_EQ(Report(players.back(), kPlanet8, score, "p").status, 200);
    }
    const auto scoresFrom = [&](const SignedIn& player, const std::string& query) {
        const json board =
            client->Get("/v1/leaderboards/" + std::string(kPlanet8) + query, player.token).Json();
        std::vector<int> scores;
        for (const json& row : board.at("rows")) scores.push_back(row.at("score"));
        return scores;
    };
    // Two rows on either side of the player's own 12.
    EXPECT_EQ(scoresFrom(players[12], "?from=me&limit=5"), (std::vector<int>{14, 13, 12, 11, 10}));
    // Only 24 lies above this player, so the window reaches further down to keep its five rows.
    EXPECT_EQ(scoresFrom(players[23], "?from=me&limit=5"), (std::vector<int>{24, 23, 22, 21, 20}))
        << "filled from below near the top";
    // Only 0 lies below this player, so the other two rows, 3 and 2, come from above.
    EXPECT_EQ(scoresFrom(players[1], "?from=me&limit=4"), (std::vector<int>{3, 2, 1, 0}))
        << "filled from above near the bottom";
    EXPECT_EQ(scoresFrom(players[0], "?limit=3"), (std::vector<int>{24, 23, 22}));
    EXPECT_EQ(scoresFrom(players[0], "").size(), 10u) << "ten rows unless asked";
    EXPECT_EQ(scoresFrom(players[0], "?limit=100").size(), 25u);
    const SignedIn newcomer = SignUp(*client, "New");
    EXPECT_EQ(scoresFrom(newcomer, "?from=me&limit=2"), (std::vector<int>{24, 23}))
        << "a player without a best sees the top";
}

// The exact counts hold only while these are the server's sole requests, so this test signs nobody
// up.
TEST_P(ServerTest, HealthNamesTheDatabaseAndMetricsCountTheRequests) {
    const HttpAnswer health = client->Get("/v1/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.Json(), json({{"ok", true}, {"database", GetParam()}}));
    // The answer is not looked at. The call is made to put one refused request into the metrics.
    client->Get("/v1/players/me", "forged");
    const HttpAnswer metrics = client->Get("/v1/metrics");
    EXPECT_EQ(metrics.status, 200);
    EXPECT_NE(metrics.body.find("zelvik_requests_total{route=\"/v1/health\",status=\"200\"} 1"),
              std::string::npos)
        << metrics.body;
    EXPECT_NE(metrics.body.find("zelvik_requests_total{route=\"/v1/players/me\",status=\"401\"} 1"),
              std::string::npos);
    // The +Inf bucket takes in requests of any duration, here the health check and the refused
    // one. The metrics request is not yet counted when its own answer is written.
    EXPECT_NE(metrics.body.find("zelvik_request_seconds_bucket{le=\"+Inf\"} 2"), std::string::npos);
    EXPECT_NE(metrics.body.find("zelvik_database_errors_total 0"), std::string::npos);
}

TEST_P(ServerTest, TheSchemaKeepsItsVersionAndANewerOneIsRefused) {
    const SignedIn ada = SignUp(*client, "Ada");
    // The running server is stopped before another starts on the same database. Ada's old token
    // works afterwards, so sessions are kept in the database and not just in memory.
    server.reset();
    Start({});
    EXPECT_EQ(client->Get("/v1/players/me", ada.token).status, 200) << "kept across a restart";
    // Still 1 after the second start: opening an existing database does not raise its version.
    EXPECT_EQ(QueryNumber(database, "SELECT MAX(version) FROM schema_version"), 1);
    server.reset();
    // Written while no server runs, so the next start finds a version above the 1 it knows.
    ExecuteSql(database, "INSERT INTO schema_version(version) VALUES(2)");
    // Caught by hand because the message matters as well as the exception: it has to name both
    // versions.
    try {
        Start({});
        ADD_FAILURE() << "a server started on a newer schema";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("schema version 2 is newer than this server's 1"),
                  std::string::npos)
            << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerTest, ::testing::Values("sqlite", "postgresql"),
                         [](const ::testing::TestParamInfo<std::string>& backend) {
                             // The back end's name becomes part of the test's name, where
                             // GoogleTest allows only letters, digits and underscores and wants no
                             // duplicates.
                             return backend.param;
                         });

}  // namespace
}  // namespace zk::server::test
