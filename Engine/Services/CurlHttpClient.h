#pragma once

#include <map>
#include <memory>

#include "Engine/Services/HttpClient.h"

namespace zk {

// HttpClient over libcurl's multi interface: every transfer runs inside Poll and
// WaitForOutstanding, on the calling thread, so no thread is started and nothing is locked.
// Connections are kept alive between requests to the same host.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, Done done) override;
    void Poll() override;
    void WaitForOutstanding() override;
    std::size_t outstanding() const override { return transfers_.size(); }

private:
    struct Transfer;

    // libcurl's handles are untyped (CURL and CURLM are void in C++).
    void Finish(void* easy, int result);

    void* multi_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace zk
