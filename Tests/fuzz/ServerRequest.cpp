// The game service's request handling: the input is the bytes a client sends on a connection,
// read by Beast's HTTP parser with the server's limits and handed to the same handler as the
// server's, on a real SQLite database with one signed-in player (token "fuzz-token"). Every
// request is answered, never with a 500, and every API answer is a JSON document.

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "Server/Api.h"
#include "Server/BoardCatalogue.h"
#include "Server/Crypto.h"
#include "Server/HttpHandler.h"
#include "Server/HttpServer.h"
#include "Server/SqliteStorage.h"
#include "Tests/fuzz/FuzzFolder.h"
#include "Tests/fuzz/FuzzInput.h"

namespace {

using namespace zk::server;

struct Service {
    FuzzFolder folder{"zelvik-fuzz-server"};
    BoardCatalogue boards = BoardCatalogue::FromAssets();
    SqliteStorage storage{(folder / "zelvik.sqlite").string()};
    Metrics metrics;
    Api api{storage, boards, metrics, ApiLimits{0, 0, 0}};
    HttpHandler handler{api, metrics, {"https://zelvik.example"}, nullptr, false};

    Service() {
        storage.CreatePlayer({"fuzz", "Fuzz", Crypto::Sha256("fuzz-secret")}, 0);
        storage.CreateSession(Crypto::Sha256("fuzz-token"), "fuzz", INT64_MAX);
    }
};

void CheckAnswer(const HttpResponse& response, bool api) {
    FuzzCheck(response.result_int() >= 200 && response.result_int() < 600, "a status is set");
    FuzzCheck(response.result_int() != 500, "nothing a client sends is an internal error");
    if (!api || response.result_int() == 204 ||
        response[http::field::content_type] != "application/json")
        return;
    const auto parsed = nlohmann::json::parse(response.body(), nullptr, false);
    FuzzCheck(!parsed.is_discarded(), "API answers are JSON");
    if (response.result_int() >= 400)
        FuzzCheck(parsed.contains("error") && parsed.at("error").is_string(), "refusals say why");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Service service;
    boost::beast::flat_buffer buffer;
    const std::string_view bytes = FuzzText(data, size);
    buffer.commit(boost::asio::buffer_copy(buffer.prepare(bytes.size()),
                                           boost::asio::buffer(bytes.data(), bytes.size())));
    // Requests one after the other, as on a keep-alive connection.
    for (int request = 0; request < 8; ++request) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(HttpServer::kBodyLimit);
        parser.header_limit(HttpServer::kHeaderLimit);
        boost::beast::error_code error;
        while (!parser.is_done()) {
            const std::size_t used = parser.put(buffer.data(), error);
            buffer.consume(used);
            if (error == http::error::need_more && buffer.size() > 0 && used > 0) continue;
            break;
        }
        if (!parser.is_done() && !error && buffer.size() == 0) parser.put_eof(error);
        if (error || !parser.is_done()) {
            if (error == http::error::body_limit)
                CheckAnswer(
                    service.handler.Refusal(http::status::payload_too_large, "too large", 11),
                    true);
            return 0;
        }
        const HttpRequest& parsed = parser.get();
        CheckAnswer(service.handler.Handle(parsed, "127.0.0.1"),
                    std::string_view(parsed.target()).starts_with("/v1"));
    }
    return 0;
}
