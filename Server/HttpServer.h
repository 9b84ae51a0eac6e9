#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Server/HttpHandler.h"

namespace zk::server {

// HTTP/1.1 with keep-alive over Boost.Beast, plain or TLS. Connections are read and written by
// a few network threads; a quick read is answered there, every other request on a pool of workers,
// so a request that waits for the database (a report waiting for its group commit) holds no
// connection but its own.
class HttpServer {
public:
    static constexpr std::size_t kBodyLimit = 16 * 1024;
    static constexpr std::size_t kHeaderLimit = 8 * 1024;
    static constexpr std::chrono::seconds kReadTimeout{10};

    // Binds at once; throws std::runtime_error when the address cannot be used or the
    // certificate or key cannot be read.
    HttpServer(HttpHandler& handler, const std::string& host, std::uint16_t port, int threads,
               const std::string& tlsCert, const std::string& tlsKey);
    ~HttpServer();

    std::uint16_t Port() const;
    bool Tls() const { return tls_.has_value(); }
    // Serves until Stop (or SIGINT/SIGTERM handled by the caller).
    void Run();
    void Stop();

private:
    void Accept();

    HttpHandler& handler_;
    int threads_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::optional<boost::asio::ssl::context> tls_;
    boost::asio::thread_pool workers_;
};

}  // namespace zk::server
