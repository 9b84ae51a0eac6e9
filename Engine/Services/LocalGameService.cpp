/*
 * Keeps one local player's scores in memory and on disk and works out leaderboard standings from
 * them. The constructor reads the history, Record is the one place that adds to it, and both board
 * listings are computed from it afresh at each call. Report results go out through the queue,
 * while LoadBoards has filled the view by the time it returns.
 */
#include "Engine/Services/LocalGameService.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Services/KeptReports.h"

namespace zk {

LocalGameService::LocalGameService(ServiceQueue& queue, std::filesystem::path file,
                                   LocalGameServiceOptions options)
    : queue_(queue), file_(std::move(file)), options_(std::move(options)), history_(file_.Load()) {
    // A file from before the bound shrinks at its next write.
    for (auto& record : history_) KeptReports::Trim(record.second);
}

void LocalGameService::Authenticate(Completion done) {
    // signedIn_ changes only when the queue runs this notice, so a first report made straight
    // after Authenticate is still refused.
    queue_.Post(lifetime_.Guard([this, done = std::move(done)] {
        signedIn_ = !options_.playSignedOut;
        if (done) done(signedIn_);
    }));
}

void LocalGameService::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                   Completion done) {
    Complete(std::move(done), Record(leaderboardId, score));
}

bool LocalGameService::Record(const std::string& leaderboardId, std::int64_t score) {
    if (!signedIn_) {
        Log::Info("score for leaderboard \"" + leaderboardId +
                  "\" not reported: the local player is not signed in");
        return false;
    }
    if (leaderboardId.empty()) {
        Log::Info("score not reported: the leaderboard id is empty");
        return false;
    }
    // The report goes into a copy, which replaces history_ only after the save. Changing history_
    // first would leave a failed report in memory and let the next save write it.
    LeaderboardHistory updated = history_;
    KeptReports::Add(updated[leaderboardId],
                     {score, std::chrono::floor<std::chrono::seconds>(options_.clock())});
    if (!file_.Save(updated)) return false;
    history_ = std::move(updated);
    return true;
}

// Needs no lifetime guard: the notice holds only the completion and the result, so it can run
// after this object is gone.
void LocalGameService::Complete(Completion done, bool success) {
    if (done) queue_.Post([done = std::move(done), success] { done(success); });
}

void LocalGameService::ShowLeaderboardUI() {
    if (!signedIn_) {
        Log::Info("leaderboards not shown: the local player is not signed in");
        return;
    }
    uiShown_ = true;
}

std::vector<Leaderboard> LocalGameService::Leaderboards() const {
    std::vector<Leaderboard> boards;
    for (const auto& [id, title] : options_.titles) boards.push_back(Describe(id, title));
    // A plain reference rather than a structured binding: clang 14, which the fuzzing build
    // uses, cannot capture a binding in a lambda.
    for (const auto& record : history_) {
        const std::string& id = record.first;
        const bool titled = std::any_of(options_.titles.begin(), options_.titles.end(),
                                        [&id](const auto& entry) { return entry.first == id; });
        if (!titled) boards.push_back(Describe(id, ""));
    }
    return boards;
}

namespace {

namespace chrono = std::chrono;

// When `span` began, in UTC: today at 00:00, or this week's Monday at 00:00.
chrono::sys_seconds SpanStart(LeaderboardSpan span, chrono::system_clock::time_point now) {
    const chrono::sys_days today = chrono::floor<chrono::days>(now);
    switch (span) {
        case LeaderboardSpan::Daily:
            return today;
        case LeaderboardSpan::Weekly:
            // c_encoding counts from Sunday as 0, so adding 6 modulo 7 gives the days since
            // Monday: Monday 1 gives 0, Wednesday 3 gives 2, Sunday 0 gives 6.
            return today - chrono::days((chrono::weekday(today).c_encoding() + 6) % 7);
        case LeaderboardSpan::AllTime:
            break;
    }
    // The earliest time there is, so the test against the start in LoadBoards lets every report
    // through.
    return chrono::sys_seconds::min();
}

}  // namespace

void LocalGameService::LoadBoards(LeaderboardSpan span) {
    const chrono::sys_seconds start = SpanStart(span, options_.clock());
    view_.boards.clear();
    for (const Leaderboard& board : Leaderboards()) {
        BoardStanding standing;
        standing.id = board.id;
        for (const ScoreReport& report : board.reports) {
            // The first report in the span is compared with itself, so a negative score can be the
            // best: -9 then -5 gives -5, where a default of 0 would beat both.
            if (report.time >= start)
                standing.best = std::max(standing.best.value_or(report.score), report.score);
        }
        // A board with no report in the span stays in the view with its id alone.
        if (standing.best) {
            standing.players = 1;
            standing.rank = 1;
            standing.top.push_back({1, PlayerName(), *standing.best});
        }
        view_.boards.push_back(std::move(standing));
    }
    view_.span = span;
    view_.state = BoardsView::State::Ready;
    ++view_.revision;
}

Leaderboard LocalGameService::Describe(const std::string& id, const std::string& title) const {
    Leaderboard board{id, title, std::nullopt, {}};
    if (const auto found = history_.find(id); found != history_.end()) {
        board.reports = found->second;
        for (const auto& report : board.reports) {
            board.best = std::max(board.best.value_or(report.score), report.score);
        }
    }
    return board;
}

}  // namespace zk
