/*
 * Routes a request to one of three sources: the CORS preflight, the web files or the API. Their
 * answers then pass through one common tail that sets the version, keep-alive, CORS headers and
 * payload length before the request is counted and logged. A request that could not be read takes
 * a separate path through Refusal. Handle may run on several threads at once, so the log has its
 * own mutex and the counters rely on the lock in Metrics.
 */
#include "Server/HttpHandler.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace zk::server {

namespace {

HttpResponse JsonError(http::status status, const std::string& message, unsigned version) {
    HttpResponse response{status, version};
    response.set(http::field::content_type, "application/json");
    // The replace handler swaps invalid UTF-8 for a substitute character; with the default one,
    // dump would throw on such a message.
    response.body() = nlohmann::json{{"error", message}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    return response;
}

}  // namespace

HttpHandler::HttpHandler(Api& api, Metrics& metrics, std::set<std::string> origins,
                         std::unique_ptr<StaticFiles> web, bool accessLog)
    : api_(api),
      metrics_(metrics),
      origins_(std::move(origins)),
      web_(std::move(web)),
      accessLog_(accessLog) {}

HttpResponse HttpHandler::Handle(const HttpRequest& request, const std::string& client) {
    const auto start = std::chrono::steady_clock::now();
    const std::string_view target = request.target();
    std::string route;
    HttpResponse response;
    if (request.method() == http::verb::options && target.starts_with("/v1/")) {
        route = "preflight";
        response = Preflight(request);
    } else if (!target.starts_with("/v1/") && target != "/v1") {
        response = Web(request, route);
    } else {
        // A missing Authorization header reaches the API as an empty string.
        const ApiRequest call{std::string(request.method_string()), std::string(target),
                              std::string(request[http::field::authorization]), request.body(),
                              client};
        ApiResponse answer = api_.Handle(call);
        route = answer.route;
        response = HttpResponse{static_cast<http::status>(answer.status), request.version()};
        // A 204 answer carries no content, so it gets neither a body nor a content type.
        if (answer.status != 204) {
            response.set(http::field::content_type, answer.contentType);
            response.body() = std::move(answer.body);
        }
        for (const auto& [name, value] : answer.headers) response.set(name, value);
        // Set after the API's own headers, so it replaces a Cache-Control given there.
        response.set(http::field::cache_control, "no-store");
    }
    response.version(request.version());
    response.keep_alive(request.keep_alive());
    // This must follow the branches, because it extends the Vary header that Web may have set. The
    // payload length comes next, once the body is final.
    AddCors(request, response);
    response.prepare_payload();
    // A HEAD answer names the length a GET would send, and sends nothing.
    if (request.method() == http::verb::head) response.body().clear();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    metrics_.Record(route, response.result_int(), seconds);
    // A method outside HTTP's list is the client's own text: the log names none.
    Log(request.method() == http::verb::unknown ? "OTHER" : request.method_string(), route,
        response.result_int(), seconds);
    return response;
}

// Session asks this before choosing a thread. What passes here runs on a network thread and holds
// up other connections while it runs, so it must be quick; web files go to the workers.
bool HttpHandler::Inline(const HttpRequest& request) const {
    return std::string_view(request.target()).starts_with("/v1/") &&
           api_.QuickRead(request.method_string());
}

HttpResponse HttpHandler::Refusal(http::status status, const std::string& message,
                                  unsigned version) {
    HttpResponse response = JsonError(status, message, version);
    // Reading stopped partway through a message, so where a next request would begin is unknown
    // and the connection cannot be reused.
    response.keep_alive(false);
    response.prepare_payload();
    // The zero duration lands in the histogram's first bucket.
    metrics_.Record("unread", response.result_int(), 0);
    Log("-", "unread", response.result_int(), 0);
    return response;
}

HttpResponse HttpHandler::Web(const HttpRequest& request, std::string& route) {
    // Set before the first return, so errors are counted under this route too.
    route = "web";
    if (!web_) return JsonError(http::status::not_found, "no such resource", request.version());
    if (request.method() != http::verb::get && request.method() != http::verb::head) {
        HttpResponse response =
            JsonError(http::status::method_not_allowed, "use GET", request.version());
        response.set(http::field::allow, "GET, HEAD");
        return response;
    }
    const std::optional<StaticFile> file =
        web_->Find(request.target(), request[http::field::accept_encoding]);
    if (!file) return JsonError(http::status::not_found, "no such file", request.version());
    HttpResponse response{http::status::ok, request.version()};
    // Browsers may keep the file but must ask again before using it, which the ETag makes cheap.
    // These headers are set before the 304 check so that both answers carry them.
    response.set(http::field::cache_control, "no-cache");
    response.set(http::field::etag, file->etag);
    response.set(http::field::vary, "Accept-Encoding");
    // The whole header has to equal the tag; another value, such as a list of tags, gets the full
    // file.
    if (request[http::field::if_none_match] == file->etag) {
        response.result(http::status::not_modified);
        return response;
    }
    response.set(http::field::content_type, file->contentType);
    if (!file->contentEncoding.empty())
        response.set(http::field::content_encoding, file->contentEncoding);
    response.body() = file->body;
    return response;
}

HttpResponse HttpHandler::Preflight(const HttpRequest& request) {
    // A request without an Origin header looks up the empty string. The allowed origin itself is
    // added later by AddCors.
    if (!origins_.contains(std::string(request[http::field::origin])))
        return JsonError(http::status::forbidden, "this origin is not allowed", request.version());
    HttpResponse response{http::status::no_content, request.version()};
    response.set(http::field::access_control_allow_methods, "GET, POST, PATCH, DELETE");
    response.set(http::field::access_control_allow_headers, "Authorization, Content-Type");
    // Browsers may reuse this permission for 600 seconds, so a change to the lists above can take
    // ten minutes to reach them.
    response.set(http::field::access_control_max_age, "600");
    return response;
}

void HttpHandler::AddCors(const HttpRequest& request, HttpResponse& response) const {
    const std::string origin(request[http::field::origin]);
    if (origin.empty() || !origins_.contains(origin)) return;
    response.set(http::field::access_control_allow_origin, origin);
    // The answer differs by origin, so caches must be told. The old value is read first because
    // set replaces it: a web file ends up with "Accept-Encoding, Origin".
    const std::string vary(response[http::field::vary]);
    response.set(http::field::vary, vary.empty() ? "Origin" : vary + ", Origin");
}

void HttpHandler::Log(std::string_view method, const std::string& route, int status,
                      double seconds) {
    if (!accessLog_) return;
    std::lock_guard lock(logMutex_);
    // The method is a view with no closing NUL, so its length is passed along. A time of 0.0123
    // seconds prints as "12.30 ms".
    std::fprintf(stderr, "%.*s %s %d %.2f ms\n", static_cast<int>(method.size()), method.data(),
                 route.c_str(), status, seconds * 1000.0);
}

}  // namespace zk::server
