#pragma once

#include <nlohmann/json.hpp>

#include "Server/Storage.h"

namespace zk::server {

// A player's standings as the service answers them: {"all": {"best", "rank", "improved"},
// "weekly": …, "daily": …}, nulls where there is no best. The same text is kept with each play,
// so that a play sent again is answered as it was the first time.
class StandingsJson {
public:
    static nlohmann::json ToJson(const Standings& standings, bool withImproved);
    static Standings FromJson(const nlohmann::json& json);
};

}  // namespace zk::server
