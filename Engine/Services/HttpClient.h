#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace zk {

// One request to a web service: JSON in, JSON out.
struct HttpRequest {
    std::string method;
    std::string url;
    // Sent as application/json when not empty.
    std::string body;
    // Sent as "Authorization: Bearer <token>" when not empty.
    std::string bearer;
};

// The answer to a request. Status 0 means no answer came: the address could not be reached, the
// connection broke or the request timed out; `error` then says which.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;

    bool answered() const { return status != 0; }
};

// Asynchronous HTTP: Send returns at once and the answer is handed to its callback from a later
// Poll, on the thread that polls (the main loop). No request outlives kTimeoutSeconds.
class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    static constexpr double kTimeoutSeconds = 10.0;

    virtual ~HttpClient() = default;

    virtual void Send(HttpRequest request, Done done) = 0;
    // Hands every finished request to its callback. Never waits.
    virtual void Poll() = 0;
    // Waits until no request is still in flight (each ends by its answer or its timeout); the
    // answers are handed over by the next Poll. A run that goes faster than real time calls it
    // so that it meets the answers a player would.
    virtual void WaitForOutstanding() = 0;
    // Requests sent whose callbacks have not been called yet.
    virtual std::size_t outstanding() const = 0;

    // The platform's client: libcurl on the desktop, the Fetch API in the browser.
    static std::unique_ptr<HttpClient> Make();
};

}  // namespace zk
