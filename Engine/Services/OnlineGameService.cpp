/*
 * Signs the device in to a web service, delivers scores from an outbox and reads leaderboards into
 * a view. Sign-in runs from Authenticate through an optional MakeAccount to OpenSession and ends
 * in SignedIn, which wakes whatever waited: completions, a board fetch, the outbox. Requests that
 * need the session go through Call, which adds the token and handles its expiry; those that create
 * the account or session use Send directly. A non-empty token_ is what signed in means throughout,
 * so it must be set before SignedIn runs. Reports go out one at a time, board requests all at
 * once.
 */
#include "Engine/Services/OnlineGameService.h"

#include <nlohmann/json.hpp>
#include <random>

#include "Engine/Core/Log.h"

namespace zk {

namespace {

using nlohmann::json;

// A path segment with everything but unreserved characters percent-encoded.
std::string Escape(const std::string& segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : segment) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // The two halves of the byte as digits: a slash, 0x2F, becomes %2F, so an id holding
            // one still forms a single path segment. The unsigned loop variable keeps the index
            // within 0 to 15 for bytes above 127.
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}

// 128 random bits from the system, as 32 hexadecimal digits.
std::string NewPlayId() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        // Padding each 32-bit draw to eight digits keeps leading zeros, so the id is always 4 x 8
        // = 32 long; the ninth char of the buffer holds the terminator.
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        id += part;
    }
    return id;
}

// The body parsed, or a discarded value when it is not JSON.
json Parse(const HttpResponse& response) { return json::parse(response.body, nullptr, false); }

bool Succeeded(const HttpResponse& response) {
    return response.status >= 200 && response.status < 300;
}

// No answer, a timeout or a failure of the service's own: worth trying again later.
bool Transient(const HttpResponse& response) {
    // 408 and 429 are the two 4xx answers that a later attempt may get past. Any other counts as
    // final, which makes Reported drop the score.
    return !response.answered() || response.status >= 500 || response.status == 408 ||
           response.status == 429;
}

std::string Why(const HttpResponse& response) {
    if (!response.answered()) return response.error;
    // A body that is not JSON parses to a discarded value, which is not an object, so the text is
    // then the status alone.
    const json body = Parse(response);
    std::string why = "status " + std::to_string(response.status);
    if (body.is_object() && body.contains("error") && body["error"].is_string()) {
        why += ": " + body["error"].get<std::string>();
    }
    return why;
}

// Unlike Why, gives the service's own words without the status in front, because Rename hands this
// text to its caller rather than to the log.
std::string ErrorText(const HttpResponse& response) {
    const json body = Parse(response);
    if (body.is_object() && body.contains("error") && body["error"].is_string()) {
        return body["error"].get<std::string>();
    }
    return "status " + std::to_string(response.status);
}

std::optional<std::int64_t> OptionalInteger(const json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    // A wrong type is treated like an absent key, and so is a number written with a fraction, such
    // as 3.0.
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

// The body must be a JSON object, since value() throws on other types; BoardAnswered checks that
// first. A player without a score may have no "me", which reads as null and leaves best and rank
// empty.
BoardStanding ReadStanding(const std::string& id, const json& body) {
    BoardStanding standing;
    standing.id = id;
    standing.players = OptionalInteger(body, "total").value_or(0);
    const json me = body.value("me", json());
    standing.best = OptionalInteger(me, "best");
    standing.rank = OptionalInteger(me, "rank");
    const json rows = body.value("rows", json::array());
    for (const json& row : rows) {
        if (standing.top.size() == BoardStanding::kTopRows) break;
        // A row without a name is skipped and does not use up one of the kTopRows places.
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) continue;
        standing.top.push_back({OptionalInteger(row, "rank").value_or(0),
                                row["name"].get<std::string>(),
                                OptionalInteger(row, "score").value_or(0)});
    }
    return standing;
}

}  // namespace

// Trailing slashes are cut from the address because every path begins with one. The trimmed
// address is also the key the account is saved under, so both spellings find the same account.
OnlineGameService::OnlineGameService(ServiceQueue& queue, HttpClient& http,
                                     const std::filesystem::path& dataDir,
                                     OnlineGameServiceOptions options)
    : queue_(queue),
      http_(http),
      options_(std::move(options)),
      accountFile_(dataDir / "account.json"),
      outbox_(dataDir / "outbox.json") {
    while (!options_.url.empty() && options_.url.back() == '/') options_.url.pop_back();
}

void OnlineGameService::Authenticate(Completion done) {
    // A session well within its day still holds: every return to the home screen signs in, and
    // a new session each time would soon meet the service's limit on sign-ins.
    if (IsSignedIn() && std::chrono::steady_clock::now() - sessionOpened_ < kSessionReuse) {
        if (done) queue_.Post([done = std::move(done)] { done(true); });
        return SendNextReport();
    }
    // Calls made while a sign-in is under way only add their completion here; the one attempt
    // answers them all in SignedIn.
    if (done) signInWaiters_.push_back(std::move(done));
    if (signingIn_) return;
    signingIn_ = true;
    // Cleared for each attempt, so that one sign-in may replace an unknown account once but not
    // again and again.
    madeAccount_ = false;
    token_.clear();
    SignIn();
}

void OnlineGameService::SignIn() {
    // The file is read only while no account is in memory, so one that could not be saved is still
    // used for later sign-ins.
    if (!account_) account_ = accountFile_.Load(options_.url);
    if (account_) {
        OpenSession();
    } else {
        MakeAccount();
    }
}

// Uses Send with no bearer, as OpenSession does: through Call, a 401 would start another sign-in
// from within this one.
void OnlineGameService::MakeAccount() {
    Send("POST", "/v1/players", json{{"name", options_.playerName}}.dump(), "",
         [this](const HttpResponse& response) {
             const json body = Parse(response);
             if (response.status != 201 || !body.is_object() || !body.contains("player") ||
                 !body["player"].is_string() || !body.contains("secret") ||
                 !body["secret"].is_string()) {
                 Log::Info("game service: no account made: " + Why(response));
                 return SignedIn(false);
             }
             // From here a 401 in OpenSession ends the attempt as a failure. Without the flag, a
             // service that refused every new account would be asked for another without end.
             madeAccount_ = true;
             account_ =
                 OnlineAccount{body["player"].get<std::string>(), body["secret"].get<std::string>(),
                               body.value("name", options_.playerName)};
             // Unsaved, the account still serves this run; the next one makes another.
             accountFile_.Save(options_.url, *account_);
             OpenSession();
         });
}

void OnlineGameService::OpenSession() {
    Send("POST", "/v1/sessions",
         json{{"player", account_->player}, {"secret", account_->secret}}.dump(), "",
         [this](const HttpResponse& response) {
             const json body = Parse(response);
             if (response.status == 401 && !madeAccount_) {
                 // The service no longer knows this device's account (its database was reset,
                 // or the account was deleted): a new one keeps the player's name.
                 Log::Info(
                     "game service: this device's account is unknown to the service; "
                     "making a new one");
                 options_.playerName = account_->name;
                 account_.reset();
                 return MakeAccount();
             }
             if (response.status != 200 || !body.is_object() || !body.contains("token") ||
                 !body["token"].is_string()) {
                 Log::Info("game service: no session opened: " + Why(response));
                 return SignedIn(false);
             }
             token_ = body["token"].get<std::string>();
             // The steady clock keeps the session's age right when the device's date is changed.
             sessionOpened_ = std::chrono::steady_clock::now();
             SignedIn(true);
         });
}

void OnlineGameService::SignedIn(bool success) {
    // Cleared before anything else runs, so that an Authenticate set off from here on starts a new
    // attempt instead of joining a finished one.
    signingIn_ = false;
    std::vector<Completion> waiters = std::move(signInWaiters_);
    signInWaiters_.clear();
    for (Completion& done : waiters) {
        queue_.Post([done = std::move(done), success] { done(success); });
    }
    // One flag, however many times LoadBoards was called in the meantime: a single fetch follows,
    // for the span asked for last.
    if (boardsWaitForSignIn_) {
        boardsWaitForSignIn_ = false;
        if (success) {
            FetchBoards();
        } else {
            SetViewState(BoardsView::State::Offline);
        }
    }
    if (success) return SendNextReport();
    // Reports made while signed out hear now that they wait; they stay in the outbox.
    FailWaitingReports();
}

void OnlineGameService::Call(const std::string& method, const std::string& path,
                             const std::string& body, Answer answer, bool retried) {
    Send(method, path, body, token_,
         [this, method, path, body, answer = std::move(answer), retried](const HttpResponse& r) {
             if (r.status != 401 || retried) return answer(r);
             // The session expired: a new one, then the same request once more. The sign-in's
             // completion waits in the queue, which may outlive this service.
             token_.clear();
             // With the token gone, Authenticate cannot take its reuse path and hand back the
             // session that was just refused. The repeated Call reads the new token_, and its last
             // argument sends a second 401 straight to the answer.
             Authenticate([alive = std::weak_ptr<const void>(alive_), this, method, path, body,
                           answer](bool success) {
                 if (alive.expired()) return;
                 if (success) {
                     Call(method, path, body, answer, true);
                 } else {
                     // The answer is called even when the sign-in fails, because callers depend on
                     // it to settle their state: sendingReport_ would otherwise stay set and
                     // boardsLeft_ would never reach zero.
                     answer(HttpResponse{0, "", "signed out"});
                 }
             });
         });
}

void OnlineGameService::Send(const std::string& method, const std::string& path,
                             const std::string& body, const std::string& bearer, Answer answer) {
    http_.Send({method, options_.url + path, body, bearer},
               [alive = std::weak_ptr<const void>(alive_), this,
                answer = std::move(answer)](const HttpResponse& response) {
                   if (alive.expired()) return;
                   // Runs before the request's own handler. If this is the answer to a report,
                   // sendingReport_ is still set, so the same report is not sent a second time
                   // from here.
                   if (response.answered() && response.status < 500) Answered();
                   answer(response);
               });
}

void OnlineGameService::Answered() {
    if (IsSignedIn()) SendNextReport();
}

void OnlineGameService::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    Completion done) {
    // The play id is made once, here, and stays with the report, so every later attempt carries
    // the same one. The waiter is stored under it before the report is moved away.
    PendingReport report{leaderboardId, score, NewPlayId()};
    if (done) reportWaiters_.emplace_back(report.play, std::move(done));
    outbox_.Add(std::move(report));
    if (IsSignedIn()) return SendNextReport();
    // Signed out (a run that never passed the home screen, or a service that was away at its
    // sign-in): the report waits in the outbox for a sign-in, which starts now.
    Log::Info("game service: signed out; the score for \"" + leaderboardId +
              "\" waits in the outbox for a sign-in");
    Authenticate(nullptr);
}

void OnlineGameService::SendNextReport() {
    if (sendingReport_ || outbox_.empty() || !IsSignedIn()) return;
    // Set before the request leaves and cleared in Reported. Several events can call this method
    // while an answer is pending, and each would send the same front report again.
    sendingReport_ = true;
    // A copy, since the outbox can take in new reports while the request is on its way.
    const PendingReport report = outbox_.reports().front();
    Call("POST", "/v1/leaderboards/" + Escape(report.board) + "/scores",
         json{{"score", report.score}, {"play", report.play}}.dump(),
         [this, report](const HttpResponse& response) { Reported(report, response); });
}

void OnlineGameService::Reported(const PendingReport& report, const HttpResponse& response) {
    sendingReport_ = false;
    const std::string what = "score " + std::to_string(report.score) + " for \"" + report.board +
                             "\" (play " + report.play + ")";
    // Nothing is sent again from here, which would loop for as long as the service is away. The
    // next sign-in or the next answer below 500 starts the outbox moving.
    if (Transient(response)) {
        Log::Info("game service: " + what + " waits in the outbox: " + Why(response));
        // Every report behind it waits too, and hears so now rather than at its own turn.
        return FailWaitingReports();
    }
    if (Succeeded(response)) {
        Log::Info("game service: " + what + " delivered");
    } else {
        Log::Info("game service: " + what + " refused and dropped: " + Why(response));
    }
    // Must come before SendNextReport, which takes the front of the outbox and would otherwise
    // send this report again. Removal goes by play id, not by position.
    outbox_.Remove(report.play);
    Complete(report.play, Succeeded(response));
    SendNextReport();
}

// Each report's completion is called once, at its first outcome; a report sent again later is
// only logged.
void OnlineGameService::Complete(const std::string& play, bool success) {
    for (auto waiter = reportWaiters_.begin(); waiter != reportWaiters_.end(); ++waiter) {
        if (waiter->first != play) continue;
        queue_.Post([done = std::move(waiter->second), success] { done(success); });
        // Erasing invalidates the iterator, so the loop is left at once.
        reportWaiters_.erase(waiter);
        return;
    }
}

void OnlineGameService::FailWaitingReports() {
    std::vector<std::pair<std::string, Completion>> reports = std::move(reportWaiters_);
    reportWaiters_.clear();
    for (auto& [play, done] : reports) queue_.Post([done = std::move(done)] { done(false); });
}

std::vector<Leaderboard> OnlineGameService::Leaderboards() const {
    std::vector<Leaderboard> boards;
    for (const BoardStanding& standing : view_.boards) {
        boards.push_back({standing.id, "", standing.best, {}});
    }
    return boards;
}

void OnlineGameService::LoadBoards(LeaderboardSpan span) {
    // Makes answers still on their way for an earlier view stale; BoardAnswered ignores them by
    // this number.
    ++viewGeneration_;
    view_.span = span;
    view_.boards.clear();
    SetViewState(BoardsView::State::Loading);
    if (IsSignedIn()) return FetchBoards();
    // Set before Authenticate, so that SignedIn finds it however soon the attempt ends, and also
    // when one was already under way.
    boardsWaitForSignIn_ = true;
    Authenticate(nullptr);
}

void OnlineGameService::FetchBoards() {
    const std::uint64_t generation = viewGeneration_;
    // All slots exist before the first request, so answers may come in any order and each fills
    // its own by index. The count is complete by then too, or an early answer could finish the
    // view too soon.
    view_.boards.assign(options_.boards.size(), {});
    boardsLeft_ = options_.boards.size();
    boardsFailed_ = false;
    // With no boards no answer would ever come to end the loading state.
    if (boardsLeft_ == 0) return SetViewState(BoardsView::State::Ready);
    const std::string query = "?span=" + std::string(SpanName(view_.span)) +
                              "&from=top&limit=" + std::to_string(BoardStanding::kTopRows);
    for (std::size_t i = 0; i < options_.boards.size(); ++i) {
        // The id is filled in now because a board answered with 404 is left as it stands.
        view_.boards[i].id = options_.boards[i];
        Call("GET", "/v1/leaderboards/" + Escape(options_.boards[i]) + query, "",
             [this, generation, i](const HttpResponse& response) {
                 BoardAnswered(generation, i, response);
             });
    }
}

void OnlineGameService::BoardAnswered(std::uint64_t generation, std::size_t index,
                                      const HttpResponse& response) {
    // An answer for a span no longer asked for.
    if (generation != viewGeneration_) return;
    const json body = Parse(response);
    if (response.status == 200 && body.is_object()) {
        view_.boards[index] = ReadStanding(options_.boards[index], body);
    } else if (response.status != 404) {
        // An unknown board stays empty; anything else means the boards cannot be trusted.
        if (!boardsFailed_) Log::Info("game service: leaderboards not read: " + Why(response));
        boardsFailed_ = true;
    }
    // The last answer decides. With three boards answered 200, 404 and 503, the count goes 2, 1,
    // 0: the first is filled, the second keeps only its id, and the third turns the whole view
    // Offline.
    if (--boardsLeft_ > 0) return;
    SetViewState(boardsFailed_ ? BoardsView::State::Offline : BoardsView::State::Ready);
}

// The only place that changes the state, so the revision rises with each change. A board filled
// while others are outstanding does not raise it.
void OnlineGameService::SetViewState(BoardsView::State state) {
    view_.state = state;
    ++view_.revision;
}

void OnlineGameService::Rename(const std::string& name, RenameDone done) {
    // The posted notice holds just the completion and the outcome, so it can still run after this
    // service is gone.
    const auto finish = [this, done](RenameOutcome outcome) {
        if (done) queue_.Post([done, outcome] { done(outcome); });
    };
    // Fails at once without starting a sign-in, unlike ReportScore: a new name is not kept for
    // later.
    if (!IsSignedIn()) return finish({RenameOutcome::Result::Offline, ""});
    Call("PATCH", "/v1/players/me", json{{"name", name}}.dump(),
         [this, name, finish](const HttpResponse& response) {
             if (Transient(response)) {
                 Log::Info("game service: name not changed: " + Why(response));
                 return finish({RenameOutcome::Result::Offline, ""});
             }
             if (!Succeeded(response)) {
                 Log::Info("game service: name refused: " + Why(response));
                 return finish({RenameOutcome::Result::Refused, ErrorText(response)});
             }
             const json body = Parse(response);
             // The name the service sends back wins over the one asked for, which is used only
             // when the answer has none.
             account_->name = body.is_object() && body.contains("name") && body["name"].is_string()
                                  ? body["name"].get<std::string>()
                                  : name;
             // The outcome is Renamed whether or not the save works, as the service already holds
             // the new name.
             accountFile_.Save(options_.url, *account_);
             finish({RenameOutcome::Result::Renamed, ""});
         });
}

}  // namespace zk
