#include "Tests/Server/HttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <stdexcept>

namespace zk::server::test {

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;

// Invalid JSON, a missing "error" and one that is not text all end in the catch, so a test can
// compare the result without handling exceptions.
std::string HttpAnswer::Error() const {
    try {
        return Json().at("error").get<std::string>();
    } catch (const std::exception&) {
        return "(no JSON error in: " + body + ")";
    }
}

// Tries at most twice, and gives status 0 when both fail. If the connection breaks after the
// server has acted, the request arrives a second time; a report bears that, since the same play
// and score are accepted again.
HttpAnswer HttpClient::Send(const std::string& method, const std::string& target,
                            const std::string& body, const std::string& token,
                            const std::map<std::string, std::string>& headers) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (!stream_) {
                stream_.emplace(io_);
                stream_->connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port_));
                // Bytes read ahead from the old connection must not be taken for the start of the
                // new one's answer.
                buffer_.clear();
            }
            http::request<http::string_body> request{http::string_to_verb(method), target, 11};
            // A method Beast does not know is sent as the text it was given.
            if (request.method() == http::verb::unknown) request.method_string(method);
            request.set(http::field::host, "127.0.0.1");
            if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
            for (const auto& [name, value] : headers) request.set(name, value);
            if (!body.empty()) {
                request.set(http::field::content_type, "application/json");
                request.body() = body;
            }
            // Sets Content-Length from the body, so it has to follow the assignment above.
            request.prepare_payload();
            stream_->expires_after(std::chrono::seconds(30));
            http::write(*stream_, request);
            http::response<http::string_body> response;
            http::read(*stream_, buffer_, response);
            HttpAnswer answer{static_cast<int>(response.result_int()), {}, response.body()};
            for (const auto& field : response)
                answer.headers[std::string(field.name_string())] = std::string(field.value());
            if (!response.keep_alive()) stream_.reset();
            return answer;
        } catch (const beast::system_error&) {
            // A connection the server closed while idle: once more on a new one.
            stream_.reset();
        }
    }
    return {};
}

std::string HttpClient::Raw(const std::string& bytes, double seconds) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port_);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    // MSG_NOSIGNAL makes a closed connection an error here instead of a SIGPIPE that would end the
    // test program.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0) {
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        for (;;) {
            // Each wait gets only the time left, so a server that sends slowly cannot stretch the
            // total.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd wait{fd, POLLIN, 0};
            if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
            char chunk[4096];
            const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                received += n == 0 ? "<closed>" : "<reset>";
                break;
            }
            received.append(chunk, static_cast<std::size_t>(n));
        }
    }
    close(fd);
    return received;
}

// Throws on a refusal, so a test does not go on with a player that has no token.
SignedIn SignUp(HttpClient& client, const std::string& name) {
    const HttpAnswer created = client.Post("/v1/players", {{"name", name}});
    if (created.status != 201) throw std::runtime_error("sign-up: " + created.body);
    SignedIn player{created.Json().at("player"), created.Json().at("secret"), {}};
    const HttpAnswer session =
        client.Post("/v1/sessions", {{"player", player.player}, {"secret", player.secret}});
    if (session.status != 200) throw std::runtime_error("session: " + session.body);
    player.token = session.Json().at("token");
    return player;
}

}  // namespace zk::server::test
