#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Services/GameService.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/OnlineAccount.h"
#include "Engine/Services/Outbox.h"
#include "Engine/Services/ServiceQueue.h"

namespace zk {

struct OnlineGameServiceOptions {
    // The service's address, such as "http://127.0.0.1:8787".
    std::string url;
    // The name a new account starts with.
    std::string playerName = "Player";
    // The leaderboards LoadBoards asks for, in the order the view lists them.
    std::vector<std::string> boards;
};

// The game service as a client of zelvik-server. The device's account (made on the first
// sign-in, kept in "account.json") opens a session at every sign-in. Every score report goes to
// the outbox ("outbox.json") first and leaves it when the service acknowledges it, or refuses it
// for good (a 4xx); reports that met no answer, a timeout or a 5xx are sent again, oldest first,
// at the next sign-in and whenever the service answers again; a report made while signed out
// starts a sign-in. Each carries its own play id, so a report sent twice counts once.
//
// Every request is asynchronous (HttpClient); the answers are handled on the main loop and the
// completions reach the game through the queue.
class OnlineGameService final : public GameService {
public:
    OnlineGameService(ServiceQueue& queue, HttpClient& http, const std::filesystem::path& dataDir,
                      OnlineGameServiceOptions options);

    void Authenticate(Completion done) override;
    bool IsSignedIn() const override { return !token_.empty(); }
    // The account's name, signed in or not: an offline board still says whose it is.
    std::string PlayerName() const override { return account_ ? account_->name : ""; }
    void ReportScore(const std::string& leaderboardId, std::int64_t score,
                     Completion done) override;
    bool KeepsUnsentReports() const override { return true; }

    // The display opens signed out too: the board then tries to sign in and shows the device's
    // own scores while it cannot.
    void ShowLeaderboardUI() override { uiShown_ = true; }
    bool IsLeaderboardUIShown() const override { return uiShown_; }
    void CloseLeaderboardUI() override { uiShown_ = false; }
    // The boards of the last view, with the player's best in its span.
    std::vector<Leaderboard> Leaderboards() const override;

    void LoadBoards(LeaderboardSpan span) override;
    const BoardsView& Boards() const override { return view_; }

    bool CanRename() const override { return true; }
    void Rename(const std::string& name, RenameDone done) override;

    const Outbox& outbox() const { return outbox_; }

private:
    using Answer = std::function<void(const HttpResponse&)>;

    // Sessions last a day; one younger than this is used again rather than replaced.
    static constexpr std::chrono::hours kSessionReuse{12};

    void SignIn();
    void MakeAccount();
    void OpenSession();
    void SignedIn(bool success);
    // Sends an authorised request; a 401 (an expired session) signs in again and retries once.
    void Call(const std::string& method, const std::string& path, const std::string& body,
              Answer answer, bool retried = false);
    void Send(const std::string& method, const std::string& path, const std::string& body,
              const std::string& bearer, Answer answer);
    // Sends the oldest report of the outbox, unless one is on its way.
    void SendNextReport();
    void Reported(const PendingReport& report, const HttpResponse& response);
    void Complete(const std::string& play, bool success);
    // Every report still waiting for its completion hears it failed (it stays in the outbox).
    void FailWaitingReports();
    void FetchBoards();
    void BoardAnswered(std::uint64_t generation, std::size_t index, const HttpResponse& response);
    void SetViewState(BoardsView::State state);
    // The service answered: whatever waited for it may go now.
    void Answered();

    ServiceQueue& queue_;
    HttpClient& http_;
    OnlineGameServiceOptions options_;
    OnlineAccountFile accountFile_;
    Outbox outbox_;
    std::optional<OnlineAccount> account_;
    std::string token_;
    std::chrono::steady_clock::time_point sessionOpened_;
    bool signingIn_ = false;
    bool madeAccount_ = false;
    std::vector<Completion> signInWaiters_;
    bool sendingReport_ = false;
    std::vector<std::pair<std::string, Completion>> reportWaiters_;
    bool uiShown_ = false;
    BoardsView view_;
    std::uint64_t viewGeneration_ = 0;
    std::size_t boardsLeft_ = 0;
    bool boardsWaitForSignIn_ = false;
    bool boardsFailed_ = false;
    // Answers still in the client when this service goes find it gone.
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace zk
