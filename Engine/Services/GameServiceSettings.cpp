/*
 * Reads and checks the game service's address. FromAsset finds the asset, insists on exactly one
 * key, "url", holding text, and passes a non-empty address through UrlProblem, whose answer
 * becomes part of the exception.
 */
#include "Engine/Services/GameServiceSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Core/Assets.h"

namespace zk {

std::optional<std::string> GameServiceSettings::UrlProblem(std::string_view url) {
    std::string_view rest = url;
    if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else {
        return "not an http:// or https:// address";
    }
    // A rest of ":8080/api" has a port but no host, so a leading colon is refused like a leading
    // slash.
    if (rest.empty() || rest.front() == '/' || rest.front() == ':') return "no host";
    // Non-ASCII bytes fail whether char is signed (negative, so below the space) or unsigned
    // (above 127).
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        return c > ' ' && c < 127 && c != '?' && c != '#' && c != '\\';
    });
    if (!printable) return "only printable ASCII, without spaces, '?', '#' or '\\'";
    return std::nullopt;
}

GameServiceSettings GameServiceSettings::FromAsset(std::string_view relative) {
    const auto file = Assets::Find(relative);
    if (!file) {
        throw std::runtime_error("game service settings " + std::string(relative) + " not found");
    }
    try {
        // Syntax errors name the line and column in their message.
        const nlohmann::json document = nlohmann::json::parse(Assets::ReadText(relative));
        // Another key beside "url" is an error too, rather than being ignored.
        if (!document.is_object() || document.size() != 1 || !document.contains("url") ||
            !document["url"].is_string()) {
            throw std::runtime_error("expected {\"url\": \"…\"}");
        }
        GameServiceSettings settings{document["url"].get<std::string>()};
        if (!settings.url.empty()) {
            if (const auto problem = UrlProblem(settings.url)) {
                throw std::runtime_error("\"url\": " + *problem);
            }
        }
        return settings;
    } catch (const std::exception& e) {
        // A failure inside the try gets the file's path in front here; an asset that was not found
        // has no path, so it throws earlier with the relative name.
        throw std::runtime_error("game service settings " + file->string() + ": " + e.what());
    }
}

}  // namespace zk
