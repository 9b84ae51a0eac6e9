#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Files/WriteGuard.h"
#include "Engine/Services/ScoreReport.h"

namespace zk {

// Every score reported, by leaderboard id, oldest first.
using LeaderboardHistory = std::map<std::string, std::vector<ScoreReport>, std::less<>>;

// The local leaderboards' file, JSON:
//
//     {"zelvik-leaderboards": 1,
//      "leaderboards": {"zelvik.planet3": {"best": 12,
//                                          "reports": [{"score": 7, "utc": "2024-05-01T12:34:56Z"},
//                                                      {"score": 12, "utc":
//                                                      "2024-05-02T08:00:00Z"}]}}}
//
// "best" is the highest reported score, written for whoever reads the file and checked on
// reading. Anything else (bad JSON, another version, a missing or mistyped field, an empty
// history, a best that is not the highest score) makes the whole file count as damaged.
class LeaderboardFile {
public:
    explicit LeaderboardFile(std::filesystem::path file);

    // The stored history; empty when there is no file. A damaged file is logged as an error
    // naming it (and the line, for JSON syntax errors), set aside as
    // "<file>.damaged-<UTC time>", and an empty history is returned. A file that cannot be read
    // (see WriteGuard), or a damaged one that cannot be set aside, is logged and left where it
    // is, and Save refuses from then on rather than overwrite it.
    LeaderboardHistory Load();
    // Replaces the file atomically. False, with the reason logged, when the file could not be
    // written, or would be larger than the game reads back (WriteGuard::kMaxFileBytes); it then
    // still holds its previous contents.
    bool Save(const LeaderboardHistory& history);

    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
    WriteGuard guard_;
};

}  // namespace zk
