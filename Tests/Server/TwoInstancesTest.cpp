// Two servers on one PostgreSQL database serve the same players and boards: nothing lives in a
// server process that the other could not read.

#include <gtest/gtest.h>

#include "Tests/Server/ServerFixture.h"

namespace zk::server::test {
namespace {

TEST(TwoInstancesTest, AReportThroughOneIsReadThroughTheOther) {
    const std::string database = FreshDatabase("postgresql");
    const ServerProcess::Options options{{"--accounts-per-minute", "0"}};
    ServerProcess first(database, options);
    ServerProcess second(database, options);
    HttpClient one(first.port());
    HttpClient two(second.port());

    const SignedIn ada = SignUp(one, "Ada");
    const SignedIn bob = SignUp(two, "Bob");
    EXPECT_EQ(two.Get("/v1/players/me", ada.token).Json().at("name"), "Ada")
        << "a session opened on one server holds on the other";

    // Ada must score before Bob, while she is alone on the board: the replay below expects the
    // answer given at this moment.
    ASSERT_EQ(one.Post(ScoresOf(kPlanet1), {{"score", 9}, {"play", "a1"}}, ada.token).status, 200);
    const HttpAnswer bobs =
        two.Post(ScoresOf(kPlanet1), {{"score", 12}, {"play", "b1"}}, bob.token);
    EXPECT_EQ(bobs.Json().at("all").at("rank"), 1);
    const HttpAnswer replay =
        two.Post(ScoresOf(kPlanet1), {{"score", 9}, {"play", "a1"}}, ada.token);
    // Worked out afresh, the answer would be rank 2 and not improved, as Bob's 12 now leads. The
    // first answer therefore has to be kept with the play where both servers can read it.
    EXPECT_EQ(replay.Json().at("all"),
              nlohmann::json({{"best", 9}, {"rank", 1}, {"improved", true}}))
        << "a play sent again through the other server gets its first answer";

    // Unlike the replayed answer, the board shows the current order on both servers: Bob's 12
    // first, Ada's 9 second.
    for (HttpClient* client : {&one, &two}) {
        const nlohmann::json board =
            client->Get("/v1/leaderboards/" + std::string(kPlanet1), ada.token).Json();
        EXPECT_EQ(board.at("total"), 2);
        EXPECT_EQ(board.at("rows")[0].at("name"), "Bob");
        EXPECT_EQ(board.at("me"), nlohmann::json({{"best", 9}, {"rank", 2}}));
    }
    // Deleting the account through one server must end its session on the other and take its row
    // off the board, which leaves Ada alone.
    EXPECT_EQ(one.Send("DELETE", "/v1/players/me", {}, bob.token).status, 204);
    EXPECT_EQ(two.Get("/v1/players/me", bob.token).status, 401);
    EXPECT_EQ(two.Get("/v1/leaderboards/" + std::string(kPlanet1), ada.token).Json().at("total"),
              1);
}

}  // namespace
}  // namespace zk::server::test
