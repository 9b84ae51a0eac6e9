/*
 * Answers the leaderboard's HTTP requests from a method, a target, a bearer token and a JSON body.
 * Handle splits the target and passes a Call to Route, which picks a handler by path and method.
 * Handlers for signed-in players first turn the token into a player id, most then charge a rate
 * limiter under that id, and after that they check the input and go to storage. Helpers and
 * handlers refuse by throwing ApiError from any depth, and Handle turns that and storage failures
 * into the response. Sessions and secrets reach storage as SHA-256 digests, so the plain values
 * exist just in the answer that issues them.
 */
#include "Server/Api.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "Engine/Core/Utf8.h"
#include "Server/Crypto.h"
#include "Server/PlayerName.h"
#include "Server/StandingsJson.h"

namespace zk::server {

namespace {

using nlohmann::json;

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kPlayerIdBytes = 16;

// A refusal of the request, answered as {"error": message}.
struct ApiError {
    int status;
    std::string message;
    std::vector<std::pair<std::string, std::string>> headers = {};
};

ApiResponse Json(int status, const json& body) {
    ApiResponse response;
    response.status = status;
    // Error texts may quote what the client sent, which need not be valid UTF-8.
    response.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return response;
}

ApiResponse ErrorResponse(const ApiError& error) {
    ApiResponse response = Json(error.status, {{"error", error.message}});
    response.headers = error.headers;
    return response;
}

// Splits at slashes and drops empty segments, so "/v1//players/" gives "v1" and "players", the
// same as "/v1/players". The segments are views into the request's target and still carry their
// escapes. Decoding comes after the split, so an escaped slash (%2F) stays inside its segment.
std::vector<std::string_view> PathSegments(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        if (path.front() == '/') {
            path.remove_prefix(1);
            continue;
        }
        const std::size_t slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash);
    }
    return segments;
}

// A path segment or, with `plusIsSpace`, a query value, with its %XX escapes decoded.
std::optional<std::string> PercentDecoded(std::string_view text, bool plusIsSpace = false) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
            continue;
        }
        unsigned value = 0;
        // Both hex digits must be there and be consumed: "%4" fails the length test, and "%4g"
        // stops from_chars one character early. Either one makes the whole text undecodable.
        if (i + 2 >= text.size() ||
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr !=
                text.data() + i + 3)
            return std::nullopt;
        decoded += static_cast<char>(value);
        // Skips the two digits; the loop's own step passes the last of the three characters.
        i += 2;
    }
    return decoded;
}

// Finds the first pair of that name; later duplicates are ignored. A name without "=" yields an
// empty string, which differs from nullopt for an absent name: "?span" is therefore checked as a
// value, while a missing span keeps its default. Names are compared as sent, without decoding.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) != name) continue;
        if (equals == std::string_view::npos) return std::string();
        if (auto value = PercentDecoded(pair.substr(equals + 1), true)) return value;
        throw ApiError{400, "the query's " + std::string(name) + " is not well encoded"};
    }
    return std::nullopt;
}

json BodyObject(const std::string& body) {
    json parsed;
    try {
        parsed = json::parse(body);
    } catch (const json::parse_error& e) {
        throw ApiError{400, std::string("the body is not valid JSON: ") + e.what()};
    }
    if (!parsed.is_object()) throw ApiError{400, "the body must be a JSON object"};
    return parsed;
}

// Returns a reference into `body`, so the parsed object must outlive the result.
const json& Field(const json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end()) throw ApiError{400, std::string("\"") + name + "\" is missing"};
    return *found;
}

std::string TextField(const json& body, const char* name) {
    const json& value = Field(body, name);
    if (!value.is_string()) throw ApiError{400, std::string("\"") + name + "\" must be a string"};
    return value.get<std::string>();
}

// Accepts negative numbers and leaves the range to the caller. A number written with a fraction,
// even 5.0, is parsed as floating point and refused with 400.
std::int64_t WholeField(const json& body, const char* name) {
    const json& value = Field(body, name);
    // The parser keeps non-negative integers as unsigned 64-bit values, so this test comes before
    // the signed read. 9223372036854775808, one above INT64_MAX, would otherwise come out as a
    // negative score.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        throw ApiError{422, std::string("\"") + name + "\" is out of range"};
    if (!value.is_number_integer())
        throw ApiError{400, std::string("\"") + name + "\" must be a whole number"};
    return value.get<std::int64_t>();
}

// The reason given by PlayerName::Check goes to the client as the 422 message.
std::string CheckedName(const json& body) {
    const PlayerName::Checked checked = PlayerName::Check(TextField(body, "name"));
    if (!checked.name) throw ApiError{422, checked.reason};
    return *checked.name;
}

// The length counts code points and not bytes, so 64 characters of four bytes each (256 bytes)
// still pass. A position where Utf8::Next yields no character gets the same refusal as a control
// character.
std::string CheckedPlay(const json& body) {
    const std::string play = TextField(body, "play");
    std::size_t characters = 0;
    for (std::size_t position = 0; position < play.size(); ++characters) {
        const std::optional<char32_t> c = Utf8::Next(play, position);
        if (!c || *c < 0x20 || *c == 0x7F)
            throw ApiError{422, "\"play\" holds a control character"};
    }
    if (characters == 0 || characters > Api::kMaxPlayCharacters)
        throw ApiError{422, "\"play\" must be 1 to 64 characters"};
    return play;
}

// Writes null for a best or rank that is not set, so both keys are present in the answer.
json StandingJson(const Standing& standing) {
    return {{"best", standing.best ? json(*standing.best) : json(nullptr)},
            {"rank", standing.rank ? json(*standing.rank) : json(nullptr)}};
}

// Database messages name no secret: every statement binds its values.
void LogError(const char* what) { std::fprintf(stderr, "error: %s\n", what); }

}  // namespace

// What one request's handlers share. `path` and `query` are views into the request's target, so a
// Call must not outlive the request. `now` is read once, so a session's expiry and a board's
// period are judged at the same instant within a request.
struct Api::Call {
    const ApiRequest& request;
    std::vector<std::string_view> path;
    std::string_view query;
    std::int64_t now;
    std::string route = "unknown";
};

// Storage, boards and metrics are held by reference and must outlive the Api. An empty `clock`
// falls back to Spans::Now. The digest for unknown players is drawn from a fresh random token at
// each construction.
Api::Api(Storage& storage, const BoardCatalogue& boards, Metrics& metrics, ApiLimits limits,
         std::function<std::int64_t()> clock)
    : storage_(storage),
      boards_(boards),
      metrics_(metrics),
      clock_(clock ? std::move(clock) : std::function<std::int64_t()>(Spans::Now)),
      accounts_(limits.accountsPerMinute),
      reports_(limits.reportsPerMinute),
      reads_(limits.readsPerMinute),
      unknownPlayerDigest_(Crypto::Sha256(Crypto::RandomToken(kSecretBytes))) {}

ApiResponse Api::Handle(const ApiRequest& request) {
    const std::string_view target = request.target;
    const std::size_t question = target.find('?');
    Call call{request, PathSegments(target.substr(0, question)),
              question == std::string_view::npos ? std::string_view{} : target.substr(question + 1),
              clock_()};
    ApiResponse response;
    try {
        response = Route(call);
    } catch (const ApiError& error) {
        // The refusal's own status, text and headers are passed on unchanged.
        response = ErrorResponse(error);
    } catch (const UnknownPlayer& e) {
        // Handlers throw this when the session was found but the player is gone by a later storage
        // call. The client gets the same challenge as for a bad token.
        response = ErrorResponse({401, e.what(), {{"WWW-Authenticate", "Bearer"}}});
    } catch (const StorageUnavailable& e) {
        metrics_.DatabaseError();
        LogError(e.what());
        response = ErrorResponse(
            {503, "the database is unavailable; try again later", {{"Retry-After", "1"}}});
    } catch (const std::exception& e) {
        // The details go to the log; the client sees just a general message.
        LogError(e.what());
        response = ErrorResponse({500, "internal error"});
    }
    // Set after the catch blocks so that refusals carry their route too. A path that matches no
    // route keeps "unknown".
    response.route = call.route;
    return response;
}

// Matches the path first and the method second, so a known path with the wrong method gets 405 and
// an unknown path 404.
ApiResponse Api::Route(Call& call) {
    const std::vector<std::string_view>& path = call.path;
    const std::string& method = call.request.method;
    const auto allow = [&](std::string route, std::initializer_list<std::string_view> methods) {
        // Recorded before the method is checked, so a 405 is also logged under its route's
        // pattern.
        call.route = std::move(route);
        for (std::string_view allowed : methods) {
            if (method == allowed) return;
        }
        // The list serves both the message and the Allow header, as in "GET, PATCH, DELETE".
        std::string list;
        for (std::string_view allowed : methods)
            list += (list.empty() ? "" : ", ") + std::string(allowed);
        throw ApiError{405, "use " + list, {{"Allow", list}}};
    };
    if (path.size() < 2 || path[0] != "v1") throw ApiError{404, "no such resource"};
    const std::string_view resource = path[1];
    if (resource == "health" && path.size() == 2) {
        allow("/v1/health", {"GET"});
        return Health();
    }
    if (resource == "metrics" && path.size() == 2) {
        allow("/v1/metrics", {"GET"});
        ApiResponse response;
        response.contentType = "text/plain; version=0.0.4";
        response.body = metrics_.Text();
        return response;
    }
    if (resource == "players" && path.size() == 2) {
        allow("/v1/players", {"POST"});
        return CreatePlayer(call);
    }
    if (resource == "players" && path.size() == 3 && path[2] == "me") {
        allow("/v1/players/me", {"GET", "PATCH", "DELETE"});
        if (method == "GET") return Me(call);
        if (method == "PATCH") return Rename(call);
        // `allow` has let through three methods and two are handled above, so DELETE is what
        // remains. A method added to that list needs its own branch before this line.
        return DeleteMe(call);
    }
    if (resource == "sessions" && path.size() == 2) {
        allow("/v1/sessions", {"POST"});
        return CreateSession(call);
    }
    if (resource == "leaderboards" && path.size() == 2) {
        allow("/v1/leaderboards", {"GET"});
        return ListBoards(call);
    }
    if (resource == "leaderboards" &&
        (path.size() == 3 || (path.size() == 4 && path[3] == "scores"))) {
        const bool scores = path.size() == 4;
        if (scores) {
            allow("/v1/leaderboards/{board}/scores", {"POST"});
        } else {
            allow("/v1/leaderboards/{board}", {"GET"});
        }
        // A segment with a broken escape counts as an unknown board and ends in 404, unlike a
        // broken query value, which gives 400.
        const std::optional<std::string> id = PercentDecoded(path[2]);
        const Board* board = id ? boards_.Find(*id) : nullptr;
        // The player is known before the board is looked up: an unknown board says nothing to
        // a caller without a session.
        if (!board) {
            Authenticate(call);
            throw ApiError{404, "no such leaderboard"};
        }
        return scores ? ReportScore(call, *board) : ReadBoard(call, *board);
    }
    throw ApiError{404, "no such resource"};
}

// Gives the player id behind the token or throws 401. The scheme is matched exactly, including
// case and the single space, and an empty token is refused before storage is asked.
std::string Api::Authenticate(const Call& call) {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string_view header = call.request.authorization;
    const std::vector<std::pair<std::string, std::string>> challenge{
        {"WWW-Authenticate", "Bearer"}};
    if (!header.starts_with(kBearer) || header.size() == kBearer.size())
        throw ApiError{401, "a bearer token is needed", challenge};
    // CreateSession stored the token's digest, so the lookup has to hash the token the same way.
    // `call.now` is the time against which the expiry is judged.
    const std::optional<std::string> player =
        storage_.SessionPlayer(Crypto::Sha256(header.substr(kBearer.size())), call.now);
    if (!player) throw ApiError{401, "the session is unknown or has expired", challenge};
    return *player;
}

// Take returns 0 when the request may go ahead, otherwise the wait that is sent as Retry-After.
void Api::Limit(RateLimiter& limiter, const std::string& key) {
    if (const std::int64_t wait = limiter.Take(key))
        throw ApiError{
            429, "too many requests; try again later", {{"Retry-After", std::to_string(wait)}}};
}

ApiResponse Api::CreatePlayer(Call& call) {
    // There is no player yet, so the client's address is the key. Charging before the body is
    // parsed makes malformed requests count as well.
    Limit(accounts_, call.request.client);
    const std::string name = CheckedName(BodyObject(call.request.body));
    const PlayerRecord player{Crypto::RandomToken(kPlayerIdBytes), name, {}};
    const std::string secret = Crypto::RandomToken(kSecretBytes);
    // Storage receives the digest, and the secret itself goes out in the answer below. It can't be
    // read back later, so the client has to keep it.
    storage_.CreatePlayer({player.id, player.name, Crypto::Sha256(secret)}, call.now);
    return Json(201, {{"player", player.id}, {"secret", secret}, {"name", name}});
}

ApiResponse Api::CreateSession(Call& call) {
    const json body = BodyObject(call.request.body);
    const std::string id = TextField(body, "player");
    const std::string secret = TextField(body, "secret");
    // Shares the limiter with CreatePlayer; the prefix keeps player ids apart from client
    // addresses. The charge falls on the id as sent, before it is known whether such a player
    // exists.
    Limit(accounts_, "session:" + id);
    const std::optional<PlayerRecord> player = storage_.Player(id);
    const std::string digest = Crypto::Sha256(secret);
    const bool matches =
        Crypto::ConstantTimeEquals(digest, player ? player->secretDigest : unknownPlayerDigest_);
    // Both cases give the same answer, so it does not tell whether the player exists. `!player` is
    // tested by itself because the substitute digest belongs to no account.
    if (!player || !matches) throw ApiError{401, "wrong player or secret"};
    const std::string token = Crypto::RandomToken(kTokenBytes);
    // A session lasts 86400 seconds from the request's time: one opened at 1000000 expires at
    // 1086400.
    const std::int64_t expires = call.now + kSessionSeconds;
    storage_.CreateSession(Crypto::Sha256(token), id, expires);
    return Json(200, {{"token", token}, {"expires", Spans::Rfc3339(expires)}});
}

ApiResponse Api::Me(Call& call) {
    const std::string id = Authenticate(call);
    Limit(reads_, id);
    const std::optional<PlayerRecord> player = storage_.Player(id);
    if (!player) throw UnknownPlayer("the player no longer exists");
    return Json(200, {{"player", id}, {"name", player->name}});
}

// Draws on the same per-player allowance as ReportScore, so renames and score reports use up each
// other's share.
ApiResponse Api::Rename(Call& call) {
    const std::string id = Authenticate(call);
    Limit(reports_, id);
    const std::string name = CheckedName(BodyObject(call.request.body));
    if (!storage_.RenamePlayer(id, name)) throw UnknownPlayer("the player no longer exists");
    return Json(200, {{"player", id}, {"name", name}});
}

// Success is a 204 with an empty body. DeletePlayer returning false means the player was already
// gone, which is answered with 401.
ApiResponse Api::DeleteMe(Call& call) {
    const std::string id = Authenticate(call);
    if (!storage_.DeletePlayer(id)) throw UnknownPlayer("the player no longer exists");
    ApiResponse response;
    response.status = 204;
    return response;
}

ApiResponse Api::ReportScore(Call& call, const Board& board) {
    const std::string player = Authenticate(call);
    Limit(reports_, player);
    const json body = BodyObject(call.request.body);
    const std::int64_t score = WholeField(body, "score");
    const std::string play = CheckedPlay(body);
    // Both ends are allowed: on a board with a max of 40, 0 and 40 pass while -1 and 41 are
    // refused. WholeField lets negative numbers through, so the lower bound has to be tested here.
    if (score < 0 || score > board.max)
        throw ApiError{
            422, "the score must be 0 to " + std::to_string(board.max) + " on " + board.title};
    try {
        const Standings standings =
            storage_.Report({player, board.id, play, score, Spans::NowMicros()});
        // `play` identifies the report to storage; a PlayConflict raised for it becomes a 409 with
        // the exception's text.
        return Json(200, StandingsJson::ToJson(standings, true));
    } catch (const PlayConflict& e) {
        throw ApiError{409, e.what()};
    }
}

ApiResponse Api::ListBoards(Call& call) {
    const std::string player = Authenticate(call);
    Limit(reads_, player);
    std::vector<std::string> ids;
    for (const Board& board : boards_.boards()) ids.push_back(board.id);
    // The loop below pairs summaries with boards by index, so Summaries must return one entry per
    // id, in the order of `ids`.
    const std::vector<BoardSummary> summaries = storage_.Summaries(ids, player, call.now);
    json list = json::array();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Board& board = boards_.boards()[i];
        list.push_back({{"id", board.id},
                        {"title", board.title},
                        {"max", board.max},
                        {"players", summaries[i].players},
                        {"me", StandingsJson::ToJson(summaries[i].me, false)}});
    }
    return Json(200, {{"leaderboards", list}});
}

ApiResponse Api::ReadBoard(Call& call, const Board& board) {
    const std::string player = Authenticate(call);
    Limit(reads_, player);
    // Without a query string the answer covers all time and starts at the top, with ten rows. The
    // player is passed along for the "me" part and for from=me.
    BoardQuery query{board.id, Span::All, 0, player, false, 10};
    if (const auto span = QueryValue(call.query, "span")) {
        const std::optional<Span> parsed = Spans::Parse(*span);
        if (!parsed) throw ApiError{400, "span must be all, weekly or daily"};
        query.span = *parsed;
    }
    // Depends on the final span, so it must come after the span is parsed.
    query.period = Spans::PeriodStart(query.span, call.now);
    if (const auto from = QueryValue(call.query, "from")) {
        if (*from != "top" && *from != "me") throw ApiError{400, "from must be top or me"};
        query.fromMe = *from == "me";
    }
    if (const auto limit = QueryValue(call.query, "limit")) {
        int value = 0;
        const auto [end, error] =
            std::from_chars(limit->data(), limit->data() + limit->size(), value);
        // from_chars stops at the first character that is not a digit, so the end test refuses
        // "10x". The error test catches an empty value and numbers too large for int, and the
        // range test refuses 0 and 101.
        if (error != std::errc{} || end != limit->data() + limit->size() || value < 1 ||
            value > kMaxLimit)
            throw ApiError{400, "limit must be a whole number from 1 to 100"};
        query.limit = value;
    }
    const BoardPage page = storage_.Rows(query);
    json rows = json::array();
    for (const BoardRow& row : page.rows) {
        // Row times are in microseconds, as ReportScore took them from NowMicros, while Rfc3339
        // takes seconds, as in CreateSession.
        rows.push_back({{"rank", row.rank},
                        {"name", row.name},
                        {"score", row.score},
                        {"time", Spans::Rfc3339(row.time / Spans::kMicros)}});
    }
    return Json(200, {{"board", board.id},
                      {"span", Spans::Name(query.span)},
                      {"total", page.total},
                      {"rows", rows},
                      {"me", StandingJson(page.me)}});
}

// The lookup's result is dropped, because what matters is whether it throws: Handle turns
// StorageUnavailable into a 503. No session is needed and no limiter is charged.
ApiResponse Api::Health() {
    // A read that reaches the database: a server whose database is down is not healthy.
    storage_.SessionPlayer(std::string(32, '\0'), clock_());
    return Json(200, {{"ok", true}, {"database", storage_.Kind()}});
}

}  // namespace zk::server
