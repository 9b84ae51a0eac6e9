/*
 * Runs a small HTTP server on loopback with threads of its own. The constructor binds the socket
 * and starts one accepting thread, which gives each connection a thread that reads a request,
 * waits and writes a canned JSON reply. The threads share the atomic stop flag and request
 * counter. Only the accepting thread adds to the list of connection threads, so the destructor
 * must join it before walking that list. Waits are cut into short slices so that a raised flag is
 * soon seen.
 */
#include "Tests/StubServiceSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

// The bytes a whole request takes: its head and the body its Content-Length announces.
std::size_t RequestSize(const std::string& request) {
    const std::size_t head = request.find("\r\n\r\n");
    if (head == std::string::npos) return std::string::npos;
    std::size_t body = 0;
    const std::size_t length = request.find("Content-Length: ");
    // A match past the head belongs to the body and is not taken as the length. With the head
    // ending at 60 and a length of 25, the request takes 60 + 4 + 25 = 89 bytes.
    if (length != std::string::npos && length < head)
        body = std::stoul(request.substr(length + 16));
    return head + 4 + body;
}

std::string Reply(const std::string& request) {
    std::string status = "200 OK";
    std::string body = R"({"total": 0, "rows": [], "me": null})";
    if (request.find(" /v1/players ") != std::string::npos) {
        status = "201 Created";
        body = R"({"player": "stub-player", "secret": "stub-secret", "name": "Stub"})";
    } else if (request.find(" /v1/sessions ") != std::string::npos) {
        body = R"({"token": "stub-token", "expires": "2100-01-01T00:00:00Z"})";
    }
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

StubServiceSocket::StubServiceSocket(Options options) : options_(options) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port is still 0 here, which lets the system pick a free one; getsockname then reads back
    // which it was.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the stub service cannot listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, since Serve uses the listening socket at once.
    acceptor_ = std::thread([this] { Serve(); });
}

StubServiceSocket::~StubServiceSocket() {
    stopping_ = true;
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
}

void StubServiceSocket::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) connections_.emplace_back([this, connection] { Answer(connection); });
    }
}

// Reads the request's head, waits, answers (or holds the connection until the stub stops).
void StubServiceSocket::Answer(int connection) {
    std::string request;
    char buffer[4096];
    while (!stopping_ &&
           (RequestSize(request) == std::string::npos || request.size() < RequestSize(request))) {
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const ssize_t got = ::read(connection, buffer, sizeof buffer);
        // A peer that closes early, or a read error, ends the reading, but the request is still
        // counted and answered.
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // Counted before the delay, so a test can see a request whose answer is still held back.
    ++requests_;
    const auto due =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.delaySeconds);
    while (!stopping_ && (options_.silent || std::chrono::steady_clock::now() < due)) {
        ::usleep(10000);
    }
    if (!stopping_) {
        const std::string reply = Reply(request);
        (void)!::write(connection, reply.data(), reply.size());
    }
    ::close(connection);
}
