/*
 * Runs one thread per player, each with its own client, until the running flag is cleared. The
 * threads share the play counter, which is atomic, and the two result maps, which the mutex
 * guards. Results outlive Stop, so the load can be started again on another port.
 */
#include "Tests/Server/ReportLoad.h"

#include "Tests/Server/ServerFixture.h"

namespace zk::server::test {

void ReportLoad::Start(std::uint16_t port) {
    running_ = true;
    for (std::size_t i = 0; i < players_.size(); ++i)
        threads_.emplace_back([this, i, port] { Run(i, port); });
}

void ReportLoad::Stop() {
    // Cleared before joining; each thread ends after its current request.
    running_ = false;
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void ReportLoad::Run(std::size_t index, std::uint16_t port) {
    const SignedIn& player = players_[index];
    HttpClient client(port);
    while (running_) {
        const std::int64_t number = nextPlay_++;
        const std::string play = "play-" + std::to_string(number);
        // With a maximum of 26, play 26 scores 26 and play 27 scores 0.
        const std::int64_t score = number % (maxScore_ + 1);
        const HttpAnswer answer =
            client.Post(ScoresOf(board_), {{"score", score}, {"play", play}}, player.token);
        // Locked only after the answer, so requests overlap.
        std::lock_guard lock(mutex_);
        ++statuses_[answer.status];
        if (answer.status == 200) acknowledged_[player.player].push_back({play, score});
    }
}

std::map<std::string, std::vector<ReportLoad::Acknowledged>> ReportLoad::acknowledged() const {
    std::lock_guard lock(mutex_);
    return acknowledged_;
}

std::map<int, int> ReportLoad::statuses() const {
    std::lock_guard lock(mutex_);
    return statuses_;
}

void ReportLoad::ClearStatuses() {
    std::lock_guard lock(mutex_);
    statuses_.clear();
}

}  // namespace zk::server::test
