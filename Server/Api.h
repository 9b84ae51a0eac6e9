#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Server/BoardCatalogue.h"
#include "Server/Metrics.h"
#include "Server/RateLimiter.h"
#include "Server/Storage.h"

namespace zk::server {

// One HTTP request as the API sees it, whatever carried it.
struct ApiRequest {
    std::string method;
    std::string target;  // path and query
    std::string authorization;
    std::string body;
    std::string client;  // the peer's address, for the limits on new accounts
};

struct ApiResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // The route's pattern, such as "/v1/leaderboards/{board}": what the log and metrics name,
    // never the identifiers in the path.
    std::string route = "unknown";
};

struct ApiLimits {
    double accountsPerMinute = 10;
    double reportsPerMinute = 60;
    double readsPerMinute = 600;
};

// The JSON API: routes a request to its handler and turns every refusal into a 4xx with
// {"error": "…"}, and a database that cannot answer into a 503.
class Api {
public:
    static constexpr std::int64_t kSessionSeconds = 24 * 3600;
    static constexpr int kMaxLimit = 100;
    static constexpr std::size_t kMaxPlayCharacters = 64;

    Api(Storage& storage, const BoardCatalogue& boards, Metrics& metrics, ApiLimits limits,
        std::function<std::int64_t()> clock = {});

    ApiResponse Handle(const ApiRequest& request);
    // A request that only reads, and whose reads are quick enough not to need a worker.
    bool QuickRead(std::string_view method) const {
        return method == "GET" && storage_.LocalReads();
    }

private:
    struct Call;

    ApiResponse Route(Call& call);
    ApiResponse CreatePlayer(Call& call);
    ApiResponse CreateSession(Call& call);
    ApiResponse Me(Call& call);
    ApiResponse Rename(Call& call);
    ApiResponse DeleteMe(Call& call);
    ApiResponse ReportScore(Call& call, const Board& board);
    ApiResponse ListBoards(Call& call);
    ApiResponse ReadBoard(Call& call, const Board& board);
    ApiResponse Health();

    // The signed-in player, from the bearer token.
    std::string Authenticate(const Call& call);
    void Limit(RateLimiter& limiter, const std::string& key);

    Storage& storage_;
    const BoardCatalogue& boards_;
    Metrics& metrics_;
    std::function<std::int64_t()> clock_;
    RateLimiter accounts_;
    RateLimiter reports_;
    RateLimiter reads_;
    // Compared against when the player is unknown, so that the answer takes as long.
    std::string unknownPlayerDigest_;
};

}  // namespace zk::server
