/*
 * Accepts connections and runs each as a Session, a chain of asynchronous steps: an optional TLS
 * handshake, then read, handle, write and read again. A session has one step under way at a time,
 * and the callbacks hold a shared pointer to it, so it lives until the last step ends. Its stream
 * is used only on its own strand; workers compute an answer and post it back there. The
 * constructor binds and queues the first accept, but connections are served only once Run is
 * called.
 */
#include "Server/HttpServer.h"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zk::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

// Limits how many requests can be handled off the network threads at once; further ones queue
// until a worker is free.
constexpr std::size_t kWorkers = 256;

// One connection: read a request (within the time and size limits), hand it to a worker, write
// the answer, and read the next while the client keeps the connection alive.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    // The trailing arguments build the stream: a socket alone for plain HTTP, a socket and the TLS
    // context for TLS.
    template <class... Args>
    Session(HttpHandler& handler, asio::thread_pool& workers, std::string client, Args&&... args)
        : handler_(handler),
          workers_(workers),
          client_(std::move(client)),
          stream_(std::forward<Args>(args)...) {}

    // Kept apart from the constructor because shared_from_this works only once a shared pointer
    // owns the session. A failed handshake ends the session without an answer.
    void Start() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            Read();
        } else {
            beast::get_lowest_layer(stream_).expires_after(HttpServer::kReadTimeout);
            stream_.async_handshake(asio::ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code error) {
                                        if (!error) self->Read();
                                    });
        }
    }

private:
    void Read() {
        // A parser serves one message, so each request gets a new one. The buffer stays, since it
        // may already hold the start of the next request.
        parser_.emplace();
        parser_->body_limit(HttpServer::kBodyLimit);
        parser_->header_limit(HttpServer::kHeaderLimit);
        // One deadline covers the whole request, including the idle wait before it: a kept-alive
        // client that sends nothing for 10 seconds is closed.
        beast::get_lowest_layer(stream_).expires_after(HttpServer::kReadTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                             self->OnRead(error);
                         });
    }

    void OnRead(beast::error_code error) {
        // The texts here repeat kBodyLimit and kHeaderLimit in words, so they must change along
        // with them.
        if (error == http::error::body_limit) {
            return Refuse(http::status::payload_too_large, "the body is over 16 KB");
        }
        if (error == http::error::header_limit) {
            return Refuse(http::status::request_header_fields_too_large,
                          "the headers are over 8 KB");
        }
        // The client went quiet or left, so there is nobody to answer.
        if (error == beast::error::timeout || error == http::error::end_of_stream ||
            error == asio::error::eof || error == asio::error::connection_reset ||
            error == asio::ssl::error::stream_truncated) {
            return Close();
        }
        if (error) {
            // Something that is not HTTP; only a request that began can be answered.
            if (buffer_.size() == 0 && !parser_->got_some()) return Close();
            return Refuse(http::status::bad_request, "the request is not valid HTTP/1.1");
        }
        // The read deadline ends here; handling has none, and Write starts a new one.
        beast::get_lowest_layer(stream_).expires_never();
        if (handler_.Inline(parser_->get())) return Write(handler_.Handle(parser_->get(), client_));
        // The worker reads the request in place, without a copy. That holds because the parser is
        // not replaced until the answer has been written and Read runs again.
        asio::post(workers_, [self = this->shared_from_this()] {
            HttpResponse response = self->handler_.Handle(self->parser_->get(), self->client_);
            // The stream belongs to its strand, so the worker must not write to it directly.
            asio::post(self->stream_.get_executor(),
                       [self, response = std::move(response)]() mutable {
                           self->Write(std::move(response));
                       });
        });
    }

    void Refuse(http::status status, const std::string& message) {
        // If parsing failed before a version was known, 11 stands for HTTP/1.1. Refusal turns
        // keep-alive off, so Write closes the connection afterwards.
        Write(handler_.Refusal(status, message,
                               parser_->get().version() ? parser_->get().version() : 11));
    }

    void Write(HttpResponse response) {
        // async_write refers to the response until it completes, so it is kept in a member rather
        // than a local.
        response_ = std::move(response);
        beast::get_lowest_layer(stream_).expires_after(HttpServer::kReadTimeout);
        http::async_write(stream_, response_,
                          [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                              if (error) return self->Close();
                              if (!self->response_.keep_alive()) return self->Close();
                              self->Read();
                          });
    }

    void Close() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            beast::error_code ignored;
            // Ends only the sending side; the socket itself closes when the last pointer to the
            // session goes.
            stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        } else {
            // A TLS shutdown also waits for the peer's closing message, so a silent peer is given
            // 2 seconds. The empty callback just keeps the session alive until then.
            beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(2));
            stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
        }
    }

    HttpHandler& handler_;
    asio::thread_pool& workers_;
    std::string client_;
    Stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpResponse response_;
};

}  // namespace

// With threads at 0 or below, the count is the number of hardware threads, or 1 when that is
// reported as 0. It is settled before io_ is built, which takes it as a concurrency hint.
HttpServer::HttpServer(HttpHandler& handler, const std::string& host, std::uint16_t port,
                       int threads, const std::string& tlsCert, const std::string& tlsKey)
    : handler_(handler),
      threads_(threads > 0 ? threads
                           : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))),
      io_(threads_),
      acceptor_(io_),
      workers_(kWorkers) {
    beast::error_code error;
    const asio::ip::address address = asio::ip::make_address(host, error);
    if (error) throw std::runtime_error("--listen: " + host + " is not an IP address");
    const tcp::endpoint endpoint(address, port);
    acceptor_.open(endpoint.protocol());
    // Must come before bind to have effect; it lets a restarted server bind while old connections
    // on the port are still winding down.
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint, error);
    if (error)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                                 error.message());
    acceptor_.listen(asio::socket_base::max_listen_connections);
    // An empty certificate path means plain HTTP. The context must be complete before Accept,
    // whose callback chooses the session type by it.
    if (!tlsCert.empty()) {
        tls_.emplace(asio::ssl::context::tls_server);
        // Leaves TLS 1.2 and newer.
        tls_->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                          asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                          asio::ssl::context::no_tlsv1_1);
        tls_->use_certificate_chain_file(tlsCert, error);
        if (error) throw std::runtime_error("--tls-cert " + tlsCert + ": " + error.message());
        // Loaded after the certificate, so OpenSSL also reports a key that does not belong to it.
        tls_->use_private_key_file(tlsKey, asio::ssl::context::pem, error);
        if (error) throw std::runtime_error("--tls-key " + tlsKey + ": " + error.message());
    }
    Accept();
}

HttpServer::~HttpServer() {
    Stop();
    // Worker tasks post their answers to io_, so they must finish while it still exists.
    workers_.join();
}

// Asks the socket itself, so after binding to port 0 this gives the port the system chose.
std::uint16_t HttpServer::Port() const { return acceptor_.local_endpoint().port(); }

void HttpServer::Accept() {
    acceptor_.async_accept(
        asio::make_strand(io_), [this](beast::error_code error, tcp::socket socket) {
            // The acceptor was closed: returning without another Accept ends the chain. Other
            // errors skip the one connection and accepting goes on.
            if (error == asio::error::operation_aborted) return;
            if (!error) {
                beast::error_code ignored;
                // Sends small answers at once instead of holding them back to fill a packet.
                socket.set_option(tcp::no_delay(true), ignored);
                const tcp::endpoint peer = socket.remote_endpoint(ignored);
                const std::string client = peer.address().to_string();
                if (tls_) {
                    std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(
                        handler_, workers_, client, std::move(socket), *tls_)
                        ->Start();
                } else {
                    std::make_shared<Session<beast::tcp_stream>>(handler_, workers_, client,
                                                                 std::move(socket))
                        ->Start();
                }
            }
            Accept();
        });
}

void HttpServer::Run() {
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread serves too: 4 threads means 3 started here.
    for (int i = 1; i < threads_; ++i) threads.emplace_back([this] { io_.run(); });
    io_.run();
    for (std::thread& thread : threads) thread.join();
}

void HttpServer::Stop() {
    asio::post(io_, [this] {
        beast::error_code ignored;
        acceptor_.close(ignored);
    });
    // Makes the run calls return without waiting for open connections; pending operations are left
    // uncompleted.
    io_.stop();
}

}  // namespace zk::server
