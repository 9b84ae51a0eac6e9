#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zk::server::test {

struct HttpAnswer {
    int status = 0;  // 0: no answer (the connection failed or was closed)
    std::map<std::string, std::string> headers;
    std::string body;

    nlohmann::json Json() const { return nlohmann::json::parse(body); }
    std::string Error() const;
    // The header's value, empty when it is absent.
    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

// One keep-alive connection to a server on 127.0.0.1, opened again when it has been closed.
class HttpClient {
public:
    explicit HttpClient(std::uint16_t port) : port_(port) {}

    HttpAnswer Send(const std::string& method, const std::string& target,
                    const std::string& body = {}, const std::string& token = {},
                    const std::map<std::string, std::string>& headers = {});
    HttpAnswer Post(const std::string& target, const nlohmann::json& body,
                    const std::string& token = {}) {
        return Send("POST", target, body.dump(), token);
    }
    HttpAnswer Get(const std::string& target, const std::string& token = {}) {
        return Send("GET", target, {}, token);
    }
    // Raw bytes on a fresh connection, and everything the server sends back until it closes
    // or `seconds` pass; "<closed>" is
    // added when the server closed the connection.
    std::string Raw(const std::string& bytes, double seconds);

private:
    boost::asio::io_context io_;
    std::optional<boost::beast::tcp_stream> stream_;
    boost::beast::flat_buffer buffer_;
    std::uint16_t port_;
};

// A player with an open session, as a client makes one.
struct SignedIn {
    std::string player;
    std::string secret;
    std::string token;
};
SignedIn SignUp(HttpClient& client, const std::string& name);

}  // namespace zk::server::test
