/*
 * Runs HTTP requests through one libcurl multi handle. Send builds an easy handle and files it in
 * the map with the Transfer that libcurl reads from and writes to. Poll advances the sockets, then
 * passes ended transfers to Finish, which frees the handle and calls back; WaitForOutstanding only
 * drives transfers to their end and leaves delivery to Poll. A Transfer must outlive its easy
 * handle.
 */
#include "Engine/Services/CurlHttpClient.h"

#include <curl/curl.h>

#include <stdexcept>
#include <vector>

namespace zk {

// What one easy handle points into while it runs. libcurl copies neither the body nor the header
// list, so both stay here until the handle is cleaned up.
struct CurlHttpClient::Transfer {
    HttpRequest request;
    Done done;
    std::string received;
    curl_slist* headers = nullptr;

    ~Transfer() { curl_slist_free_all(headers); }
};

namespace {

// 10.0 s becomes 10000. The type is long because curl_easy_setopt is variadic and reads a long for
// this option.
constexpr long kTimeoutMs = static_cast<long>(HttpClient::kTimeoutSeconds * 1000);

// libcurl may call this several times for one body, so the bytes are appended; returning a
// different count would abort the transfer.
std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* into) {
    static_cast<std::string*>(into)->append(bytes, size * count);
    return size * count;
}

// libcurl's process-wide set-up, once, before the first handle.
void InitialiseOnce() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw std::runtime_error("libcurl could not start");
}

}  // namespace

std::unique_ptr<HttpClient> HttpClient::Make() { return std::make_unique<CurlHttpClient>(); }

CurlHttpClient::CurlHttpClient() {
    InitialiseOnce();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl could not make a transfer set");
}

CurlHttpClient::~CurlHttpClient() {
    // Unfinished requests are dropped without their callbacks. Easy handles go before the multi
    // handle, and the map's Transfers are destroyed after both.
    for (const auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi_);
}

void CurlHttpClient::Send(HttpRequest request, Done done) {
    CURL* easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl could not make a transfer");
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    const HttpRequest& r = transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    // Only the service's own schemes, never a redirect elsewhere.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kTimeoutMs);
    // This replaces only the method word; it is the body set below that makes libcurl send data.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    if (!r.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/json");
    }
    if (!r.bearer.empty()) {
        const std::string authorization = "Authorization: Bearer " + r.bearer;
        transfer->headers = curl_slist_append(transfer->headers, authorization.c_str());
    }
    transfer->headers = curl_slist_append(transfer->headers, "Accept: application/json");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl stay
    // valid.
    transfers_.emplace(easy, std::move(transfer));
    curl_multi_add_handle(multi_, easy);
}

void CurlHttpClient::Poll() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Callbacks may send more requests, so the finished ones are collected first.
    std::vector<std::pair<CURL*, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg == CURLMSG_DONE)
            finished.emplace_back(message->easy_handle, message->data.result);
    }
    for (const auto& [easy, result] : finished) Finish(easy, result);
}

void CurlHttpClient::WaitForOutstanding() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    while (running > 0) {
        // Sleeps until a socket is ready or 100 ms pass. Completion messages are not read here, so
        // they stay queued for Poll.
        curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        curl_multi_perform(multi_, &running);
    }
}

void CurlHttpClient::Finish(void* easy, int result) {
    const auto found = transfers_.find(easy);
    if (found == transfers_.end()) return;
    // Taken out of the map before the callback runs, so outstanding() no longer counts this
    // request and the callback can Send again.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    HttpResponse response;
    // On failure the status stays 0, so answered() is false, and a partly received body is
    // dropped.
    if (result == CURLE_OK) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer->received);
    } else {
        response.error = curl_easy_strerror(static_cast<CURLcode>(result));
    }
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    if (transfer->done) transfer->done(response);
}

}  // namespace zk
