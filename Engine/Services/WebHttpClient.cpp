/*
 * Pairs each request with its answer through an integer id shared by C++ and JavaScript. Send
 * stores the callback under the id and starts a fetch; once that settles, the script leaves a
 * record under the same id in a map on Module. Poll drains the map, copies each record into an
 * HttpResponse and calls the callback, so callbacks run inside Poll and not from Send or a promise
 * handler.
 */
#include <emscripten.h>

#include <map>

#include "Engine/Services/HttpClient.h"

// HttpClient over the browser's Fetch API. The page runs the requests; each frame's Poll takes
// the finished ones. A page's frames run in real time, so there is nothing to wait for.
namespace {

// JavaScript, which the formatter would take for C++.
// clang-format off
EM_JS(void, zk_fetch_start, (int id, const char* method, const char* url, const char* body,
                             const char* bearer, int timeoutMs), {
    const http = Module["zelvikHttp"] = Module["zelvikHttp"] || {finished: new Map()};
    const headers = {"Accept": "application/json"};
    const text = UTF8ToString(body);
    const token = UTF8ToString(bearer);
    if (text) headers["Content-Type"] = "application/json";
    if (token) headers["Authorization"] = "Bearer " + token;
    const abort = new AbortController();
    const timer = setTimeout(function() { abort.abort(); }, timeoutMs);
    const request = {method: UTF8ToString(method), headers: headers, signal: abort.signal,
                     body: text || undefined, redirect: "error", cache: "no-store"};
    fetch(UTF8ToString(url), request)
        .then(function(response) {
            // A fetch succeeds for HTTP error statuses too, so a 404 arrives with status 404 and
            // an empty error. The timer is still running while the body is read, so the timeout
            // covers the whole answer.
            return response.text().then(function(answer) {
                http.finished.set(id, {status: response.status, body: answer, error: ""});
            });
        })
        .catch(function(error) {
            // Only the timer aborts this signal, so the flag tells a timeout from other failures,
            // such as a refused redirect. All of them report status 0.
            const why = abort.signal.aborted ? "timed out" : String((error && error.message) || error);
            http.finished.set(id, {status: 0, body: "", error: why});
        })
        .finally(function() { clearTimeout(timer); });
});

// The id of a finished request, or 0.
EM_JS(int, zk_fetch_next, (), {
    const http = Module["zelvikHttp"];
    if (!http) return 0;
    for (const id of http.finished.keys()) return id;
    return 0;
});

EM_JS(int, zk_fetch_status, (int id), {
    return Module["zelvikHttp"].finished.get(id).status;
});

// Part 0 is the body, 1 the error; the size in UTF-8 bytes.
EM_JS(int, zk_fetch_size, (int id, int part), {
    const answer = Module["zelvikHttp"].finished.get(id);
    return lengthBytesUTF8(part ? answer.error : answer.body);
});

// `size` counts the terminating zero, which stringToUTF8 writes within that limit.
EM_JS(void, zk_fetch_copy, (int id, int part, char* into, int size), {
    const answer = Module["zelvikHttp"].finished.get(id);
    stringToUTF8(part ? answer.error : answer.body, into, size);
});

EM_JS(void, zk_fetch_forget, (int id), {
    Module["zelvikHttp"].finished.delete(id);
});
// clang-format on

std::string Part(int id, int part) {
    // The extra byte takes the terminator and is popped afterwards: "ok" measures 2, is copied
    // into 3 bytes and returns as 2.
    std::string text(static_cast<std::size_t>(zk_fetch_size(id, part)) + 1, '\0');
    zk_fetch_copy(id, part, text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

class WebHttpClient final : public zk::HttpClient {
public:
    void Send(zk::HttpRequest request, Done done) override {
        const int id = nextId_++;
        pending_.emplace(id, std::move(done));
        // The script copies the strings before this call returns, so the request may be destroyed
        // when Send ends.
        zk_fetch_start(id, request.method.c_str(), request.url.c_str(), request.body.c_str(),
                       request.bearer.c_str(), static_cast<int>(kTimeoutSeconds * 1000));
    }

    void Poll() override {
        // Ids start at 1, which leaves 0 free to end the loop.
        while (const int id = zk_fetch_next()) {
            zk::HttpResponse response{zk_fetch_status(id), Part(id, 0), Part(id, 1)};
            // Without this the next zk_fetch_next would return the same id again and the loop
            // would not end.
            zk_fetch_forget(id);
            const auto found = pending_.find(id);
            if (found == pending_.end()) continue;
            // The callback leaves the map before it runs, so it may call Send, and outstanding()
            // no longer counts its request.
            Done done = std::move(found->second);
            pending_.erase(found);
            if (done) done(response);
        }
    }

    void WaitForOutstanding() override {}
    std::size_t outstanding() const override { return pending_.size(); }

private:
    int nextId_ = 1;
    std::map<int, Done> pending_;
};

}  // namespace

std::unique_ptr<zk::HttpClient> zk::HttpClient::Make() { return std::make_unique<WebHttpClient>(); }
