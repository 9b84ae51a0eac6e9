// Requests a client may get wrong, against the real server: each is refused with a 4xx and a
// JSON error, and nothing is stored.

#include <gtest/gtest.h>

#include "Server/Crypto.h"
#include "Server/Spans.h"
#include "Tests/Server/ServerFixture.h"

namespace zk::server::test {
namespace {

using nlohmann::json;

// Which bearer token a row sends. The test turns it into a string: Valid is Ada's open session,
// Forged is a random token that was given to nobody, Expired has a session row whose time is over,
// and None is the empty string, for which the client sends no Authorization header.
enum class Token { None, Valid, Forged, Expired };

// One row of the table: a request and the status it must get. The target and body own their text
// because some rows build it at run time, such as the play of 65 characters.
struct BadRequest {
    const char* what;
    const char* method;
    std::string target;
    std::string body;
    Token token;
    int status;
};

std::string Scores(const char* board = kPlanet1) { return ScoresOf(board); }

// The rows are sent in this order to one server as one player, so a row must not depend on an
// earlier one having changed something. In the bodies, 400 stands for a shape or type that cannot
// be read, and 422 for a readable value outside the rules: "5" as a score is 400, while 16 is 422.
// The two 409 rows need the play "first" to be stored already with score 3 on the first board.
const std::vector<BadRequest>& BadRequests() {
    static const std::vector<BadRequest> requests{
        {"malformed JSON", "POST", "/v1/players", R"({"name": )", Token::None, 400},
        {"JSON that is not an object", "POST", "/v1/players", R"(["Ada"])", Token::None, 400},
        {"a name that is not text", "POST", "/v1/players", R"({"name": 5})", Token::None, 400},
        {"no name", "POST", "/v1/players", R"({})", Token::None, 400},
        {"a name of 25 characters", "POST", "/v1/players",
         R"({"name": "abcdefghijklmnopqrstuvwxy"})", Token::None, 422},
        {"a name of spaces", "POST", "/v1/players", R"({"name": "   "})", Token::None, 422},
        {"a bidi override", "POST", "/v1/players", R"({"name": "Ada\u202Eevil"})", Token::None,
         422},
        {"a zero-width joiner", "POST", "/v1/players", R"({"name": "A\u200Dda"})", Token::None,
         422},
        {"a control character", "POST", "/v1/players", R"({"name": "A\u0007da"})", Token::None,
         422},
        {"invalid UTF-8", "POST", "/v1/players", "{\"name\": \"A\xff\xfe\"}", Token::None, 400},
        {"a lone surrogate", "POST", "/v1/players", R"({"name": "A\ud800"})", Token::None, 400},
        {"a rename to a long name", "PATCH", "/v1/players/me",
         R"({"name": "1234567890123456789012345"})", Token::Valid, 422},
        {"a session for nobody", "POST", "/v1/sessions", R"({"player": "nobody", "secret": "x"})",
         Token::None, 401},
        {"a session without a secret", "POST", "/v1/sessions", R"({"player": "nobody"})",
         Token::None, 400},
        {"a score as text", "POST", Scores(), R"({"score": "5", "play": "p"})", Token::Valid, 400},
        {"a fractional score", "POST", Scores(), R"({"score": 5.5, "play": "p"})", Token::Valid,
         400},
        {"a score beyond 64 bits", "POST", Scores(),
         R"({"score": 123456789012345678901234567890, "play": "p"})", Token::Valid, 400},
        {"a score of 2^63", "POST", Scores(), R"({"score": 9223372036854775808, "play": "p"})",
         Token::Valid, 422},
        {"a score below 0", "POST", Scores(), R"({"score": -1, "play": "p"})", Token::Valid, 422},
        {"a score above the friend total", "POST", Scores(), R"({"score": 16, "play": "p"})",
         Token::Valid, 422},
        {"no play", "POST", Scores(), R"({"score": 3})", Token::Valid, 400},
        {"an empty play", "POST", Scores(), R"({"score": 3, "play": ""})", Token::Valid, 422},
        {"a play of 65 characters", "POST", Scores(),
         R"({"score": 3, "play": ")" + std::string(65, 'p') + "\"}", Token::Valid, 422},
        {"a replayed play with another score", "POST", Scores(), R"({"score": 4, "play": "first"})",
         Token::Valid, 409},
        {"a replayed play on another board", "POST", Scores(kExtraLevel),
         R"({"score": 2, "play": "first"})", Token::Valid, 409},
        {"an unknown board", "POST", Scores("zelvik.planet99"), R"({"score": 3, "play": "p"})",
         Token::Valid, 404},
        {"an unknown board to read", "GET", "/v1/leaderboards/nothing", "", Token::Valid, 404},
        {"no token", "POST", Scores(), R"({"score": 3, "play": "p"})", Token::None, 401},
        {"a forged token", "POST", Scores(), R"({"score": 3, "play": "p"})", Token::Forged, 401},
        {"an expired token", "POST", Scores(), R"({"score": 3, "play": "p"})", Token::Expired, 401},
        {"no token to read", "GET", "/v1/leaderboards", "", Token::None, 401},
        {"a rename without a token", "PATCH", "/v1/players/me", R"({"name": "Eve"})", Token::None,
         401},
        {"a deletion with a forged token", "DELETE", "/v1/players/me", "", Token::Forged, 401},
        {"a limit over 100", "GET", "/v1/leaderboards/zelvik.planet-1?limit=101", "", Token::Valid,
         400},
        {"a limit of 0", "GET", "/v1/leaderboards/zelvik.planet-1?limit=0", "", Token::Valid, 400},
        {"a limit that is not a number", "GET", "/v1/leaderboards/zelvik.planet-1?limit=1e3", "",
         Token::Valid, 400},
        {"an unknown span", "GET", "/v1/leaderboards/zelvik.planet-1?span=yearly", "", Token::Valid,
         400},
        {"an unknown start", "GET", "/v1/leaderboards/zelvik.planet-1?from=middle", "",
         Token::Valid, 400},
        {"an unknown route", "GET", "/v1/scores", "", Token::Valid, 404},
        {"a wrong method", "PUT", "/v1/players/me", R"({"name": "Eve"})", Token::Valid, 405},
        {"a body over 16 KB", "POST", "/v1/players",
         R"({"name": "Eve", "pad": ")" + std::string(17 * 1024, 'x') + "\"}", Token::None, 413},
    };
    return requests;
}

class BadRequestTest : public ServerTest {};

TEST_P(BadRequestTest, EachIsRefusedWithItsJsonErrorAndNothingIsStored) {
    const SignedIn ada = SignUp(*client, "Ada");
    // This stores the play that the two replay rows send again, once with score 4 and once to
    // another board.
    ASSERT_EQ(Report(ada, kPlanet1, 3, "first").status, 200);
    // The session is written straight into the database, so the test need not wait for one to run
    // out. The table holds the token's digest, and the time is one second in the past. The token
    // differs from a forged one only in having this row.
    const std::string expired = Crypto::RandomToken(32);
    ExecuteSql(database, "INSERT INTO sessions(token, player, expires) VALUES(" +
                             BlobLiteral(database, Crypto::Sha256(expired)) + ", '" + ada.player +
                             "', " + std::to_string(Spans::Now() - 1) + ")");
    // A snapshot of what the rows might change. The counts show an added or deleted row; the
    // player's own answer is compared too, because a rename changes no count.
    const auto stored = [&] {
        return std::make_tuple(QueryNumber(database, "SELECT COUNT(*) FROM players"),
                               QueryNumber(database, "SELECT COUNT(*) FROM plays"),
                               QueryNumber(database, "SELECT COUNT(*) FROM bests"),
                               client->Get("/v1/players/me", ada.token).body);
    };
    // Taken after the setup, so Ada, her play and the expired session belong to both snapshots.
    const auto before = stored();

    for (const BadRequest& request : BadRequests()) {
        const std::string token = request.token == Token::Valid     ? ada.token
                                  : request.token == Token::Forged  ? Crypto::RandomToken(32)
                                  : request.token == Token::Expired ? expired
                                                                    : "";
        const HttpAnswer answer = client->Send(request.method, request.target, request.body, token);
        // An expectation rather than an assertion: a row that fails is named by its description
        // and the rest are still sent.
        EXPECT_EQ(answer.status, request.status) << request.what << ": " << answer.body;
        // Error() does not throw for a body without a JSON error but returns a text with this
        // beginning, so the prefix tells the two cases apart.
        EXPECT_FALSE(answer.Error().starts_with("(no JSON error"))
            << request.what << ": " << answer.body;
        // A 401 has to name the authentication scheme the client should use. Sign-in is left out,
        // as it refuses a player and secret in the body, not a bearer token.
        if (answer.status == 401 && request.target != "/v1/sessions") {
            EXPECT_EQ(answer.headers.count("WWW-Authenticate"), 1u) << request.what;
        }
    }
    // Compared once after the whole table, so a difference tells that some row stored something,
    // not which one.
    EXPECT_EQ(stored(), before);
    // The same play with the same score on the same board is accepted again, unlike the 409 rows,
    // which change one of them.
    EXPECT_EQ(Report(ada, kPlanet1, 3, "first").status, 200) << "the server still answers";
}

// A client that opens a connection and sends its headers slowly is cut off, without an answer.
TEST_P(BadRequestTest, AConnectionWhoseHeadersAreTooSlowIsClosed) {
    const auto start = std::chrono::steady_clock::now();
    // The empty line that ends the headers is missing, so the server keeps waiting for more. The
    // client listens for 15 seconds, longer than the upper bound below; a server that does not
    // close in that time leaves out the "<closed>".
    const std::string answer = client->Raw("GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\n", 15);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Equality, not a search: no byte may come before the close.
    EXPECT_EQ(answer, "<closed>");
    // The cut-off is expected at about ten seconds, with room below for timer rounding and above
    // for a busy machine.
    EXPECT_GT(seconds, 9.5);
    EXPECT_LT(seconds, 12.0);
}

TEST_P(BadRequestTest, BrokenHttpIsAnswered400AndClosed) {
    // "Host 127" has no colon and so is no header field. The empty line is present, so the server
    // refuses the syntax and does not run into the time limit for slow headers.
    const std::string answer = client->Raw("GET /v1/health HTTP/1.1\r\nHost 127\r\n\r\n", 5);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 400")) << answer;
    EXPECT_NE(answer.find("{\"error\":"), std::string::npos);
    EXPECT_TRUE(answer.ends_with("<closed>"));
}

// Each test of the suite runs once per database, and the function puts the database's name in
// place of an index in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, BadRequestTest, ::testing::Values("sqlite", "postgresql"),
                         [](const ::testing::TestParamInfo<std::string>& backend) {
                             return backend.param;
                         });

}  // namespace
}  // namespace zk::server::test
