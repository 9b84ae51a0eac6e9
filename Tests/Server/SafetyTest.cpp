// What the server keeps safe: secrets and tokens stored and logged nowhere in the clear, the
// rate limits, HTTPS, and CORS only for the origins it is given.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Server/Crypto.h"
#include "Tests/Server/ServerFixture.h"

namespace zk::server::test {
namespace {

// A file that does not exist reads as empty, which suits a log file that may not be there. Binary
// mode keeps the bytes as they are for the search.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// What a command prints, and its exit status.
std::pair<std::string, int> RunCommand(const std::string& command) {
    // Errors are joined to the output, so a test can look for a message without knowing which
    // stream it went to.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    char chunk[4096];
    while (const std::size_t n = fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
    // pclose waits for the command to end and gives a wait status, from which the exit code is
    // taken.
    const int status = pclose(pipe);
    return {output, WEXITSTATUS(status)};
}

class SafetyTest : public ServerTest {};

TEST_P(SafetyTest, SecretsAndTokensAreKeptOnlyAsDigestsAndNeverLogged) {
    const SignedIn ada = SignUp(*client, "Ada");
    ASSERT_EQ(Report(ada, kPlanet1, 3, "p").status, 200);
    // The row is looked up by the digest of the secret the client holds, so finding exactly one
    // shows that the column contains the digest.
    EXPECT_EQ(QueryNumber(database, "SELECT COUNT(*) FROM players WHERE secret = " +
                                        BlobLiteral(database, Crypto::Sha256(ada.secret))),
              1);
    EXPECT_EQ(QueryNumber(database, "SELECT COUNT(*) FROM sessions WHERE token = " +
                                        BlobLiteral(database, Crypto::Sha256(ada.token))),
              1);
    // Only SQLite has files the test can open. The log file is searched too, because recent writes
    // may be there and not yet in the database file.
    if (GetParam() == "sqlite") {
        const std::string path = database.substr(std::string("sqlite:").size());
        const std::string files = ReadAll(path) + ReadAll(path + "-wal");
        EXPECT_EQ(files.find(ada.secret), std::string::npos);
        EXPECT_EQ(files.find(ada.token), std::string::npos);
    }
    const std::string log = server->Log();
    EXPECT_EQ(log.find(ada.secret), std::string::npos);
    EXPECT_EQ(log.find(ada.token), std::string::npos);
    EXPECT_EQ(log.find(ada.player), std::string::npos) << "routes, not paths or bodies";
    // These two lines show that the requests were logged at all; without them an empty log would
    // pass the searches above. The second also shows the route's pattern in place of the board's
    // name.
    EXPECT_NE(log.find("POST /v1/sessions 200 "), std::string::npos) << log;
    EXPECT_NE(log.find("POST /v1/leaderboards/{board}/scores 200 "), std::string::npos);
}

TEST_P(SafetyTest, RateLimitsAnswer429WithRetryAfter) {
    // Limits this low are reached within a few calls, well inside the minute they apply to.
    Start({"--accounts-per-minute", "3", "--reports-per-minute", "2", "--reads-per-minute", "2"});
    std::vector<SignedIn> players;
    // The first of the three accounts allowed; B and C use up the rest, and D is refused.
    players.push_back(SignUp(*client, "A"));
    EXPECT_EQ(client->Post("/v1/players", {{"name", "B"}}).status, 201);
    EXPECT_EQ(client->Post("/v1/players", {{"name", "C"}}).status, 201);
    const HttpAnswer refused = client->Post("/v1/players", {{"name", "D"}});
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.Error(), "too many requests; try again later");
    // The header must be a number of seconds, at least 1; std::stoi throws when it is missing,
    // which fails the test.
    EXPECT_GE(std::stoi(refused.Header("Retry-After")), 1);

    EXPECT_EQ(Report(players[0], kPlanet1, 1, "1").status, 200);
    EXPECT_EQ(Report(players[0], kPlanet1, 2, "2").status, 200);
    EXPECT_EQ(Report(players[0], kPlanet1, 3, "3").status, 429);
    // Two reads still succeed after the reports have run out, so the two limits are counted apart.
    EXPECT_EQ(client->Get("/v1/leaderboards", players[0].token).status, 200);
    EXPECT_EQ(client->Get("/v1/leaderboards", players[0].token).status, 200);
    EXPECT_EQ(client->Get("/v1/leaderboards", players[0].token).status, 429);
    // Three reports were sent and four names tried after the limits were set, so 2 plays and 3
    // players mean the refused ones left no row.
    EXPECT_EQ(QueryNumber(database, "SELECT COUNT(*) FROM plays"), 2) << "nothing of a 429 stays";
    EXPECT_EQ(QueryNumber(database, "SELECT COUNT(*) FROM players"), 3);

    // Sign-ins are limited per player, so a secret cannot be guessed at speed.
    const auto signIn = [&](const std::string& secret) {
        return client->Post("/v1/sessions", {{"player", players[0].player}, {"secret", secret}})
            .status;
    };
    EXPECT_EQ(signIn("wrong"), 401);
    EXPECT_EQ(signIn("wrong"), 401);
    // The secret is right, yet the sign-in is refused: SignUp's own session and the two wrong
    // tries came before it. The limit is applied ahead of the secret, so the answer does not tell
    // whether the guess was good.
    EXPECT_EQ(signIn(players[0].secret), 429);
}

TEST_P(SafetyTest, CorsAnswersOnlyTheOriginsGiven) {
    Start({"--origin", "https://zelvik.example"});
    const HttpAnswer allowed =
        client->Send("GET", "/v1/health", {}, {}, {{"Origin", "https://zelvik.example"}});
    EXPECT_EQ(allowed.Header("Access-Control-Allow-Origin"), "https://zelvik.example");
    const HttpAnswer other =
        client->Send("GET", "/v1/health", {}, {}, {{"Origin", "https://elsewhere.example"}});
    // Without this header a browser keeps the answer from the page that asked for it.
    EXPECT_EQ(other.headers.count("Access-Control-Allow-Origin"), 0u);

    // A browser sends such a request first when a page wants to use the Authorization header or a
    // JSON content type, so both have to be named in the answer.
    const HttpAnswer preflight = client->Send(
        "OPTIONS", "/v1/leaderboards", {}, {},
        {{"Origin", "https://zelvik.example"}, {"Access-Control-Request-Method", "POST"}});
    EXPECT_EQ(preflight.status, 204);
    EXPECT_EQ(preflight.Header("Access-Control-Allow-Headers"), "Authorization, Content-Type");
    EXPECT_EQ(
        client
            ->Send("OPTIONS", "/v1/leaderboards", {}, {}, {{"Origin", "https://elsewhere.example"}})
            .status,
        403);
}

TEST_P(SafetyTest, HttpsServesTheApiWithTheCertificateGiven) {
    const std::filesystem::path dir = ServerProcess::TempDir("tls");
    // Makes a self-signed certificate for one day. The key is left without a passphrase, as nobody
    // is there to type one when the server starts.
    const auto [made, status] = RunCommand(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "
        "/CN=127.0.0.1 -keyout " +
        (dir / "key.pem").string() + " -out " + (dir / "cert.pem").string());
    ASSERT_EQ(status, 0) << made;
    Start({"--tls-cert", (dir / "cert.pem").string(), "--tls-key", (dir / "key.pem").string()});
    const std::string url = "https://127.0.0.1:" + std::to_string(server->port());
    // curl is told to accept this certificate, so exit code 0 means that the handshake and the
    // check of the certificate succeeded. With -s it prints no progress, which would otherwise mix
    // with the JSON parsed below.
    const auto [health, code] =
        RunCommand("curl -s --cacert " + (dir / "cert.pem").string() + " " + url + "/v1/health");
    EXPECT_EQ(code, 0) << health;
    EXPECT_EQ(nlohmann::json::parse(health).at("ok"), true) << health;
    // Speaks unencrypted HTTP to the same port; whatever comes back must not contain a 200.
    EXPECT_EQ(client->Raw("GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n", 5).find("200"),
              std::string::npos)
        << "no plain HTTP on the HTTPS port";
}

INSTANTIATE_TEST_SUITE_P(Backends, SafetyTest, ::testing::Values("sqlite", "postgresql"),
                         [](const ::testing::TestParamInfo<std::string>& backend) {
                             return backend.param;
                         });

// Flags, and the browser build served beside the API.
class ServerCommandLineTest : public ::testing::Test {};

TEST_F(ServerCommandLineTest, HelpListsTheFlagsAndABadFlagExits2) {
    const auto [help, helpStatus] = RunCommand(std::string(ZELVIK_SERVER_BINARY) + " --help");
    EXPECT_EQ(helpStatus, 0);
    for (const char* flag :
         {"--listen", "--database", "--web", "--origin", "--tls-cert", "--tls-key"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
    // Each wrong command line with a part of the message it must print: a word that is no flag,
    // values of the wrong form or range, one flag of a pair, and a flag with nothing after it.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"--frobnicate", "unknown flag --frobnicate"},
        {"--listen 127.0.0.1", "expected HOST:PORT"},
        {"--listen 127.0.0.1:70000", "the port must be 0 to 65535"},
        {"--database mysql://x", "expected sqlite:PATH or postgresql://"},
        {"--tls-cert a.pem", "--tls-cert and --tls-key go together"},
        {"--origin", "--origin needs a value"},
    };
    for (const auto& [arguments, message] : bad) {
        const auto [output, status] =
            RunCommand(std::string(ZELVIK_SERVER_BINARY) + " " + arguments);
        // A wrong command line exits with 2, while the damaged asset in the next test exits with
        // 1.
        EXPECT_EQ(status, 2) << arguments;
        EXPECT_NE(output.find(message), std::string::npos) << arguments << ": " << output;
    }
}

// The boards come from the game's assets; a damaged one stops the start, naming its file and line.
TEST_F(ServerCommandLineTest, BoardsFollowTheAssetsAndADamagedOneIsNamed) {
    const std::filesystem::path assets = ServerProcess::TempDir("assets");
    std::filesystem::create_directories(assets / "Waves");
    // Three rows that differ only in their first field, so the total below depends on that field
    // alone.
    std::ofstream(assets / "Waves/Level_1.txt") << "pfFriend,1,0,10,0,6.8,8.94,idle,0,1,x,y\n"
                                                   "pfTrapFriend,1,0,10,0,6.8,8.94,idle,0,1,x,y\n"
                                                   "pfEnemy,1,0,10,0,6.8,8.94,idle,0,1,x,y\n";
    {
        // In a block of its own, so this server has stopped before the file is damaged.
        ServerProcess server(FreshDatabase("sqlite"), {{"--assets", assets.string()}});
        HttpClient client(server.port());
        const SignedIn ada = SignUp(client, "Ada");
        const nlohmann::json list = client.Get("/v1/leaderboards", ada.token).Json();
        // The first two rows add 1 each and the enemy adds nothing, which makes 2.
        EXPECT_EQ(list.at("leaderboards").back().at("max"), 2) << "a friend and a trapped friend";
    }
    std::ofstream(assets / "Waves/Level_1.txt", std::ios::app) << "pfEnemy,1,zero\n";
    // Port 0 lets the system choose a free one, so the start cannot fail over a port in use
    // instead of the asset.
    const auto [output, status] =
        RunCommand(std::string(ZELVIK_SERVER_BINARY) + " --listen 127.0.0.1:0 --database " +
                   FreshDatabase("sqlite") + " --assets " + assets.string());
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("Waves/Level_1.txt:4: "), std::string::npos) << output;
}

TEST_F(ServerCommandLineTest, TheBrowserBuildIsServedWithItsPrecompressedFiles) {
    const std::filesystem::path web = ServerProcess::TempDir("web");
    std::ofstream(web / "index.html") << "<!doctype html><title>Zelvik</title>";
    // The plain and the compressed file hold different words, so the body tells which one was
    // sent.
    std::ofstream(web / "zelvik.wasm") << "plain";
    std::ofstream(web / "zelvik.wasm.br") << "brotli";
    // Lies beside the served directory, one level up, where the first two paths at the end of the
    // test point.
    std::ofstream(web.parent_path() / "outside.txt") << "secret";
    ServerProcess server(FreshDatabase("sqlite"), {{"--web", web.string()}});
    HttpClient client(server.port());

    const HttpAnswer index = client.Get("/");
    EXPECT_EQ(index.status, 200);
    EXPECT_EQ(index.body, "<!doctype html><title>Zelvik</title>");
    EXPECT_EQ(index.Header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(index.Header("Cache-Control"), "no-cache");
    // no-cache lets a browser keep the page but makes it ask each time. Sending the ETag back gets
    // 304, so an unchanged page is not sent again.
    const HttpAnswer again =
        client.Send("GET", "/", {}, {}, {{"If-None-Match", index.Header("ETag")}});
    EXPECT_EQ(again.status, 304);

    // The client accepts Brotli, so the .br file is sent under the plain file's name. The content
    // type must stay that of the plain file, as the browser sees the unpacked bytes.
    const HttpAnswer compressed =
        client.Send("GET", "/zelvik.wasm", {}, {}, {{"Accept-Encoding", "gzip, br"}});
    EXPECT_EQ(compressed.body, "brotli");
    EXPECT_EQ(compressed.Header("Content-Encoding"), "br");
    EXPECT_EQ(compressed.Header("Content-Type"), "application/wasm");
    // Without Accept-Encoding the client may be unable to unpack anything, so it gets the plain
    // file.
    EXPECT_EQ(client.Get("/zelvik.wasm").body, "plain");

    // The client sends these paths unchanged, with the dots once plain and once percent-encoded.
    // Both get the same 404 as a file that does not exist.
    for (const char* outside : {"/../outside.txt", "/%2e%2e/outside.txt", "/nothing.js"})
        EXPECT_EQ(client.Get(outside).status, 404) << outside;
    EXPECT_EQ(client.Get("/v1/health").status, 200) << "the API beside it";
}

}  // namespace
}  // namespace zk::server::test
