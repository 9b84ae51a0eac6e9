/*
 * Runs a zelvik-server process for a test and plays the part of a device that talks to it.
 * OnlineServer keeps its port and database path across Stop and Start, so clients made earlier can
 * reach it again at the same URL. OnlineClient turns the service's callbacks into plain return
 * values: each call starts a request, then Until polls and pumps until the answer is in or time
 * runs out.
 */
#include "Tests/OnlineFixture.h"

#include <chrono>
#include <csignal>
#include <thread>

#if defined(ZELVIK_SERVER_BINARY)
#include "Tests/Server/ServerProcess.h"
#endif

namespace {

// New accounts and reports come quickly in tests, all from one address.
constexpr const char* kAccountsPerMinute = "10000";

}  // namespace

OnlineServer::OnlineServer(bool testLimits) : testLimits_(testLimits) {
#if defined(ZELVIK_SERVER_BINARY)
    database_ = zk::server::test::ServerProcess::TempDir("online") / "boards.sqlite";
#endif
    Start();
}

OnlineServer::~OnlineServer() {
    Stop();
    // Stop comes first, so the process is gone before its folder is deleted. The path is empty in
    // a build without the server, and then there is nothing to delete.
    if (!database_.empty()) std::filesystem::remove_all(database_.parent_path());
}

// Waits for the process to end, so that a following Start finds the port and the database
// released. Dropping process_ makes a second Stop do nothing.
void OnlineServer::Stop() {
    if (!process_) return;
    process_->Kill(SIGTERM);
    process_->Wait();
    process_.reset();
}

void OnlineServer::Reset() {
    Stop();
    // SQLite may keep a write-ahead log and a shared-memory file beside the database, and they
    // have to go with it. Removing a file that isn't there is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(database_.string() + suffix);
    }
}

void OnlineServer::Start() {
#if defined(ZELVIK_SERVER_BINARY)
    zk::server::test::ServerProcess::Options options;
    if (testLimits_) {
        options.arguments = {"--accounts-per-minute", kAccountsPerMinute, "--reports-per-minute",
                             kAccountsPerMinute};
    }
    // The first start takes the port the system picks; a restart takes the same one again.
    if (port_ != 0) {
        options.arguments.insert(options.arguments.end(),
                                 {"--listen", "127.0.0.1:" + std::to_string(port_)});
    }
    process_ =
        std::make_unique<zk::server::test::ServerProcess>("sqlite:" + database_.string(), options);
    // Kept for url() and for the next Start: a client holds the URL it was built with, so a
    // restart on another port would be out of its reach.
    port_ = process_->port();
#endif
}

OnlineClient::OnlineClient(const std::string& url, const std::filesystem::path& dataDir,
                           const std::string& name) {
    zk::OnlineGameServiceOptions options;
    options.url = url;
    options.playerName = name;
    // Ids have two digits: planet 1 gives "planet_01" and planet 10 gives "planet_10".
    for (int planet = 1; planet <= 12; ++planet) {
        options.boards.push_back("zelvik_leaderboard_planet_" +
                                 std::string(planet < 10 ? "0" : "") + std::to_string(planet) +
                                 "_placeholder");
    }
    // service_ is declared after queue_ and http_, so it is destroyed before them.
    service_ = std::make_unique<zk::OnlineGameService>(queue_, http_, dataDir, options);
}

bool OnlineClient::Until(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        // Polling comes before pumping, so a notice queued by an answer can be delivered in the
        // same turn.
        http_.Poll();
        queue_.Pump(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The result is empty if no answer came within Until's 15 seconds, which keeps a timeout apart
// from a refusal.
std::optional<bool> OnlineClient::SignIn() {
    std::optional<bool> result;
    service_->Authenticate([&result](bool success) { result = success; });
    Until([&result] { return result.has_value(); });
    return result;
}

std::optional<bool> OnlineClient::Report(const std::string& board, std::int64_t score) {
    std::optional<bool> result;
    service_->ReportScore(board, score, [&result](bool success) { result = success; });
    Until([&result] { return result.has_value(); });
    return result;
}

// Relies on LoadBoards having set the state to Loading by the time it returns; otherwise Until
// would end at once with the previous view.
const zk::BoardsView& OnlineClient::Boards(zk::LeaderboardSpan span) {
    service_->LoadBoards(span);
    Until([this] { return service_->Boards().state != zk::BoardsView::State::Loading; });
    return service_->Boards();
}
