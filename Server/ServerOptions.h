#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Server/Api.h"

namespace zk::server {

// zelvik-server's command line.
struct ServerOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8787;
    // "sqlite:PATH" or a PostgreSQL connection URI; empty for the default SQLite file.
    std::string database;
    std::string webDir;
    std::string assetsDir;
    std::set<std::string> origins;
    std::string tlsCert;
    std::string tlsKey;
    ApiLimits limits;
    int threads = 0;  // 0: one per processor
    bool accessLog = true;
    bool help = false;

    // Throws std::invalid_argument with a message fit for the user.
    static ServerOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
    // ${XDG_DATA_HOME:-~/.local/share}/zelvik-server/zelvik.sqlite
    static std::string DefaultSqlitePath();
};

}  // namespace zk::server
