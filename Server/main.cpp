// zelvik-server: the game service's HTTP API over SQLite or PostgreSQL. See docs/SERVER.md.

#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "Engine/Core/Assets.h"
#include "Server/BoardCatalogue.h"
#include "Server/HttpServer.h"
#include "Server/OpenStorage.h"
#include "Server/ServerOptions.h"

using namespace zk::server;

int main(int argc, char** argv) {
    ServerOptions options;
    try {
        // Starts at argv + 1 to leave out the program's name. Bad arguments end with 2, later
        // failures with 1.
        options = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "zelvik-server: " << e.what() << "\n" << ServerOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << ServerOptions::Usage();
        return 0;
    }
    // A closed connection or a full disk (a file-size limit) is an error of that call, never
    // the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    // With the signal ignored, the write itself fails and can be handled as an error.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // The folder must be set before the catalogue is read from the assets on the next line.
        if (!options.assetsDir.empty()) zk::Assets::SetOverrideDir(options.assetsDir);
        const BoardCatalogue boards = BoardCatalogue::FromAssets();
        // The locals from here on are destroyed in reverse order, so the server goes first and the
        // storage outlasts the handler and the API built on it.
        const std::unique_ptr<Storage> storage = OpenStorage(options.database);
        Metrics metrics;
        Api api(*storage, boards, metrics, options.limits);
        std::unique_ptr<StaticFiles> web;
        if (!options.webDir.empty()) web = std::make_unique<StaticFiles>(options.webDir);
        HttpHandler handler(api, metrics, options.origins, std::move(web), options.accessLog);
        HttpServer server(handler, options.host, options.port, options.threads, options.tlsCert,
                          options.tlsKey);
        // An IPv6 address needs brackets before a port: "::1" is printed as "[::1]".
        const std::string host =
            options.host.find(':') == std::string::npos ? options.host : "[" + options.host + "]";
        std::cout << "zelvik-server: listening on " << (server.Tls() ? "https" : "http") << "://"
                  << host << ":" << server.Port() << " (" << PrintableDatabase(options.database)
                  << ")" << std::endl;
        // The signals get their own context and thread, because server.Run() occupies this one
        // until Stop is called from the handler.
        boost::asio::io_context signals;
        boost::asio::signal_set stop(signals, SIGINT, SIGTERM);
        stop.async_wait([&](const boost::system::error_code&, int) { server.Stop(); });
        std::thread waiter([&] { signals.run(); });
        server.Run();
        // If Run returned without a signal, the waiter would still be waiting; stopping its
        // context lets join finish.
        signals.stop();
        waiter.join();
    } catch (const std::exception& e) {
        std::cerr << "zelvik-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
