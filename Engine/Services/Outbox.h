#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

#include "Engine/Core/Files/DataFile.h"

namespace zk {

// A score report waiting for the game service's acknowledgement. `play` names the finished
// play, so a report sent again counts once.
struct PendingReport {
    std::string board;
    std::int64_t score = 0;
    std::string play;

    bool operator==(const PendingReport&) const = default;
};

// The reports not yet acknowledged, oldest first, kept in the data folder ("outbox.json") so
// that neither a lost connection nor a closed game loses a score:
//
//     {"zelvik-outbox": 1, "reports": [{"board": "…", "score": 15, "play": "…"}]}
//
// Every change is written before it counts; a file not of this form is damaged.
class Outbox {
public:
    explicit Outbox(std::filesystem::path file);

    const std::deque<PendingReport>& reports() const { return reports_; }
    bool empty() const { return reports_.empty(); }
    std::size_t size() const { return reports_.size(); }

    // Each returns false, with the reason logged, when the file could not be written; the
    // change still holds in memory, so the report is still sent in this run.
    bool Add(PendingReport report);
    bool Remove(const std::string& play);

private:
    bool Save();

    DataFile file_;
    std::deque<PendingReport> reports_;
};

}  // namespace zk
