#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zk {

// Which game service the game plays with: the address of a zelvik-server, or none for the
// service kept on the device.
struct GameServiceSettings {
    // Empty: the local service.
    std::string url;

    // Reads a JSON asset such as "Settings/GameService.json": {"url": "https://…"} or
    // {"url": ""}. Throws std::runtime_error naming the asset (and the line, for JSON syntax
    // errors) when it is missing or malformed, or its address is not one UrlProblem accepts.
    static GameServiceSettings FromAsset(std::string_view relative);

    // Why `url` cannot be a service's address, or nothing when it can: an http or https address
    // with a host, in printable ASCII, without a query or a fragment.
    static std::optional<std::string> UrlProblem(std::string_view url);
};

}  // namespace zk
