/*
 * Turns the command line into a ServerOptions. Parse walks the arguments once, checks each value
 * as it meets it and throws std::invalid_argument at the first bad one. When a flag is repeated
 * the last value wins, except for origins, which add up. Checks and defaults that depend on the
 * whole line, namely the TLS pair and the database, come after the loop.
 */
#include "Server/ServerOptions.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace zk::server {

namespace {

// The number must use up the whole text: "80x" stops early, "-1" does not parse as unsigned, and
// "70000" parses but is above 65535. The full listen text is passed in for the message alone.
std::uint16_t PortOf(const std::string& text, const std::string& listen) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value > 65535)
        throw std::invalid_argument("--listen " + listen + ": the port must be 0 to 65535");
    return static_cast<std::uint16_t>(value);
}

// Takes whole numbers only: "1.5" stops at the point and is refused, as are a sign and a value too
// large for unsigned. The flag is named in the message because several options share this check.
double RateOf(const std::string& flag, const std::string& text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(flag + " " + text + ": expected a whole number (0: no limit)");
    return value;
}

}  // namespace

// The defaults are written out by hand, so a change to the host or port in ServerOptions has to be
// repeated here.
const char* ServerOptions::Usage() {
    return "usage: zelvik-server [options]\n"
           "  --listen HOST:PORT          address to serve (default 127.0.0.1:8787; port 0 picks "
           "a free one)\n"
           "  --database sqlite:PATH      an SQLite file (default "
           "${XDG_DATA_HOME:-~/.local/share}/zelvik-server/zelvik.sqlite)\n"
           "  --database postgresql://…   a PostgreSQL database (libpq connection URI)\n"
           "  --web DIR                   also serve the browser build in DIR at /\n"
           "  --assets DIR                a folder whose files take precedence over the game's "
           "assets\n"
           "                              (the boards' identifiers and wave files)\n"
           "  --origin ORIGIN             another origin allowed to call the API (repeatable)\n"
           "  --tls-cert FILE --tls-key FILE   serve HTTPS with this certificate and key (PEM)\n"
           "  --accounts-per-minute N     new accounts and sign-ins per address or player "
           "(default 10)\n"
           "  --reports-per-minute N      score reports and renames per player (default 60)\n"
           "  --reads-per-minute N        board reads per player (default 600)\n"
           "  --threads N                 threads serving connections (default: processors)\n"
           "  --no-access-log             write no line per request\n"
           "  --help                      this text\n";
}

// An empty variable counts as unset. With HOME at /home/user the base is /home/user/.local/share;
// without HOME either, the path is relative to the working directory.
std::string ServerOptions::DefaultSqlitePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (dataHome && *dataHome) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/zelvik-server/zelvik.sqlite";
}

ServerOptions ServerOptions::Parse(const std::vector<std::string>& arguments) {
    ServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Moves the index on, so the loop does not read the value as a flag; a branch must call it
        // just once. The next argument is taken as it is, even if it starts with dashes.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(flag + " needs a value");
            return arguments[++i];
        };
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on, so a bad argument after --help still throws.
            options.help = true;
        } else if (flag == "--listen") {
            const std::string& listen = value();
            // The last colon splits host from port, since an IPv6 address has colons of its own:
            // "[::1]:8080" gives port 8080 and, without the brackets, the host "::1". A colon at
            // the start means an empty host and is refused.
            const std::size_t colon = listen.rfind(':');
            if (colon == std::string::npos || colon == 0)
                throw std::invalid_argument("--listen " + listen + ": expected HOST:PORT");
            options.host = listen.substr(0, colon);
            if (options.host.size() > 2 && options.host.front() == '[' &&
                options.host.back() == ']')
                options.host = options.host.substr(1, options.host.size() - 2);
            options.port = PortOf(listen.substr(colon + 1), listen);
        } else if (flag == "--database") {
            options.database = value();
            // Only the scheme is checked here, and for SQLite that a path follows; whether the
            // database can be opened shows later.
            if (!options.database.starts_with("sqlite:") &&
                !options.database.starts_with("postgresql://") &&
                !options.database.starts_with("postgres://"))
                throw std::invalid_argument("--database " + options.database +
                                            ": expected sqlite:PATH or postgresql://…");
            if (options.database == "sqlite:")
                throw std::invalid_argument("--database sqlite: needs a path");
        } else if (flag == "--web") {
            options.webDir = value();
        } else if (flag == "--assets") {
            options.assetsDir = value();
        } else if (flag == "--origin") {
            const std::string& origin = value();
            if (!origin.starts_with("http://") && !origin.starts_with("https://"))
                throw std::invalid_argument("--origin " + origin +
                                            ": expected http://HOST[:PORT] or https://…");
            options.origins.insert(origin);
        } else if (flag == "--tls-cert") {
            options.tlsCert = value();
        } else if (flag == "--tls-key") {
            options.tlsKey = value();
        } else if (flag == "--accounts-per-minute") {
            options.limits.accountsPerMinute = RateOf(flag, value());
        } else if (flag == "--reports-per-minute") {
            options.limits.reportsPerMinute = RateOf(flag, value());
        } else if (flag == "--reads-per-minute") {
            options.limits.readsPerMinute = RateOf(flag, value());
        } else if (flag == "--threads") {
            options.threads = static_cast<int>(RateOf(flag, value()));
        } else if (flag == "--no-access-log") {
            options.accessLog = false;
        } else {
            throw std::invalid_argument("unknown flag " + flag + " (see --help)");
        }
    }
    // The two flags may come in either order, so the pair can be checked only now: both or
    // neither.
    if (options.tlsCert.empty() != options.tlsKey.empty())
        throw std::invalid_argument("--tls-cert and --tls-key go together");
    // Filled in last, so the environment is read only when no database was given, and callers do
    // not see an empty one.
    if (options.database.empty()) options.database = "sqlite:" + DefaultSqlitePath();
    return options;
}

}  // namespace zk::server
