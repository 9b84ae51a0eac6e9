/*
 * Finds the file a URL path asks for under one root folder and reads it whole into memory. Find
 * cuts the path down to a relative one, resolves it on disk, then tries the compressed copies
 * before the plain file. ReadWhole answers nullopt for what it cannot open, which sends Find on to
 * its next candidate.
 */
#include "Server/StaticFiles.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace zk::server {

namespace {

bool Accepts(std::string_view acceptEncoding, std::string_view coding) {
    for (std::size_t start = 0; start < acceptEncoding.size();) {
        std::size_t end = acceptEncoding.find(',', start);
        if (end == std::string_view::npos) end = acceptEncoding.size();
        std::string_view item = acceptEncoding.substr(start, end - start);
        while (item.starts_with(' ')) item.remove_prefix(1);
        // Without a semicolon find gives npos, and substr then takes the whole item.
        const std::string_view name = item.substr(0, item.find(';'));
        if (name.substr(0, name.find(' ')) == coding && item.find("q=0") == std::string_view::npos)
            return true;
        start = end + 1;
    }
    return false;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty string here, not nullopt, so it is still served.
    content << in.rdbuf();
    return content.str();
}

std::string Tag(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads report failure by value, so a file removed after it was read still
    // gets a tag instead of throwing. The quotes added below belong to the HTTP tag syntax.
    const auto size = std::filesystem::file_size(path, error);
    const auto time = std::filesystem::last_write_time(path, error).time_since_epoch().count();
    return "\"" + std::to_string(size) + "-" + std::to_string(time) + "\"";
}

}  // namespace

// Links in the root are resolved once here, so that it can be compared with the canonical paths in
// Find. The weak form also accepts a folder that does not exist.
StaticFiles::StaticFiles(std::filesystem::path root)
    : root_(std::filesystem::weakly_canonical(std::move(root))) {}

std::string_view StaticFiles::ContentType(const std::filesystem::path& file) {
    static const std::array<std::pair<std::string_view, std::string_view>, 11> kTypes{{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript"},
        {".wasm", "application/wasm"},
        {".json", "application/json"},
        {".webmanifest", "application/manifest+json"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".css", "text/css"},
        {".data", "application/octet-stream"},
        {".ogg", "audio/ogg"},
        {".txt", "text/plain; charset=utf-8"},
    }};
    const std::string extension = file.extension().string();
    for (const auto& [suffix, type] : kTypes) {
        // The comparison is case-sensitive: ".PNG" falls through to the general binary type.
        if (extension == suffix) return type;
    }
    return "application/octet-stream";
}

std::optional<StaticFile> StaticFiles::Find(std::string_view urlPath,
                                            std::string_view acceptEncoding) const {
    std::string relative(urlPath.substr(0, urlPath.find('?')));
    if (relative.empty() || relative.back() == '/') relative += "index.html";
    // "/game/?v=2" has become "/game/index.html" by now, and this drops the leading slash. Joining
    // an absolute path to root_ would replace the root altogether.
    const std::filesystem::path asked = std::filesystem::path(relative).relative_path();
    for (const auto& part : asked) {
        if (part == ".." || part == ".") return std::nullopt;
    }
    const std::filesystem::path file = root_ / asked;
    std::error_code error;
    // Links are resolved before the folder check, so a link inside the folder is judged by where
    // it leads. A missing file fails here, so a compressed copy without its original is not
    // served.
    const std::filesystem::path real = std::filesystem::canonical(file, error);
    if (error) return std::nullopt;
    const auto [rootEnd, ignored] = std::mismatch(root_.begin(), root_.end(), real.begin());
    if (rootEnd != root_.end()) return std::nullopt;

    // The order is the preference: a client that accepts both gets "br" if that copy exists.
    for (const auto& [coding, suffix] :
         {std::pair<std::string_view, std::string_view>{"br", ".br"}, {"gzip", ".gz"}}) {
        if (!Accepts(acceptEncoding, coding)) continue;
        const std::filesystem::path compressed = real.string() + std::string(suffix);
        // The type comes from the original's name, as ".br" would say nothing of the content, but
        // the tag comes from the copy, so each encoding is tagged by its own file.
        if (auto body = ReadWhole(compressed))
            return StaticFile{std::move(*body), std::string(ContentType(real)), std::string(coding),
                              Tag(compressed)};
    }
    auto body = ReadWhole(real);
    if (!body) return std::nullopt;
    return StaticFile{std::move(*body), std::string(ContentType(real)), {}, Tag(real)};
}

}  // namespace zk::server
