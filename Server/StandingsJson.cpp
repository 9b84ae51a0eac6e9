/*
 * Writes a player's standings as a JSON object with one entry for each span, and reads such an
 * object back, walking kSpans both ways and using each span's value as its index into the array.
 */
#include "Server/StandingsJson.h"

namespace zk::server {

namespace {

// An absent value is written as null and its key kept, because OptionalInt reads with at(), which
// throws on a missing key.
nlohmann::json Optional(const std::optional<std::int64_t>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

std::optional<std::int64_t> OptionalInt(const nlohmann::json& json, const char* key) {
    const nlohmann::json& value = json.at(key);
    if (value.is_null()) return std::nullopt;
    return value.get<std::int64_t>();
}

}  // namespace

nlohmann::json StandingsJson::ToJson(const Standings& standings, bool withImproved) {
    nlohmann::json json = nlohmann::json::object();
    for (Span span : kSpans) {
        const Standing& standing = standings[static_cast<std::size_t>(span)];
        nlohmann::json entry = {{"best", Optional(standing.best)},
                                {"rank", Optional(standing.rank)}};
        if (withImproved) entry["improved"] = standing.improved;
        json[std::string(Spans::Name(span))] = entry;
    }
    return json;
}

Standings StandingsJson::FromJson(const nlohmann::json& json) {
    Standings standings;
    for (Span span : kSpans) {
        const nlohmann::json& entry = json.at(std::string(Spans::Name(span)));
        Standing& standing = standings[static_cast<std::size_t>(span)];
        standing.best = OptionalInt(entry, "best");
        standing.rank = OptionalInt(entry, "rank");
        // Text written without this key reads back as false, while best and rank must be present.
        standing.improved = entry.value("improved", false);
    }
    return standings;
}

}  // namespace zk::server
