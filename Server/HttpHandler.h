#pragma once

#include <boost/beast/http.hpp>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Server/Api.h"
#include "Server/StaticFiles.h"

namespace zk::server {

namespace http = boost::beast::http;

using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

// Turns one HTTP request into its response: the API under /v1/, the browser build elsewhere
// (with --web), CORS for the origins allowed, and one access-log line for each request (method,
// route, status, milliseconds: never a path's identifiers, a token or a body).
class HttpHandler {
public:
    HttpHandler(Api& api, Metrics& metrics, std::set<std::string> origins,
                std::unique_ptr<StaticFiles> web, bool accessLog);

    HttpResponse Handle(const HttpRequest& request, const std::string& client);
    // Answered on the network thread that read it rather than by a worker.
    bool Inline(const HttpRequest& request) const;
    // The answer to a request that could not be read whole (too large, malformed).
    HttpResponse Refusal(http::status status, const std::string& message, unsigned version);

private:
    HttpResponse Web(const HttpRequest& request, std::string& route);
    HttpResponse Preflight(const HttpRequest& request);
    void AddCors(const HttpRequest& request, HttpResponse& response) const;
    void Log(std::string_view method, const std::string& route, int status, double seconds);

    Api& api_;
    Metrics& metrics_;
    std::set<std::string> origins_;
    std::unique_ptr<StaticFiles> web_;
    bool accessLog_;
    std::mutex logMutex_;
};

}  // namespace zk::server
