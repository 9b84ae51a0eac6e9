#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zk::server {

// One leaderboard: a planet's, identified as the game reports to it.
struct Board {
    std::string id;
    std::string title;
    int level = 0;
    // The planet's friend total: no play can rescue more.
    std::int64_t max = 0;
};

// The service's boards: the twelve planets' identifiers from Settings/Leaderboards.txt and the
// extra level's key "zelvik.planet-1", each with its maximum counted from the level's wave file
// by the game's own reader. Read once at start from the asset folders.
class BoardCatalogue {
public:
    // Throws std::runtime_error naming the asset that is missing or damaged.
    static BoardCatalogue FromAssets();

    const std::vector<Board>& boards() const { return boards_; }
    const Board* Find(std::string_view id) const;

private:
    std::vector<Board> boards_;
};

}  // namespace zk::server
