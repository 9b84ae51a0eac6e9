#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zk::server {

// A file of the browser build, ready to send.
struct StaticFile {
    std::string body;
    std::string contentType;
    std::string contentEncoding;  // "br", "gzip" or empty
    std::string etag;
};

// Serves the browser build's folder, so that the game and the service share one origin. A
// file's precompressed copy (FILE.br, FILE.gz) is sent instead when the client accepts it. The
// build's file names carry no version, so every answer says "no-cache": the browser asks again
// each time and an unchanged file costs a 304 (its tag is its size and time).
class StaticFiles {
public:
    explicit StaticFiles(std::filesystem::path root);

    // Null for a path that leaves the folder, is not a regular file, or does not exist.
    std::optional<StaticFile> Find(std::string_view urlPath, std::string_view acceptEncoding) const;

    static std::string_view ContentType(const std::filesystem::path& file);

private:
    std::filesystem::path root_;
};

}  // namespace zk::server
