#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

// Whole-file reads and crash-safe whole-file writes. Failures throw std::system_error whose
// message names the file.
class DurableFile {
public:
    // The file's bytes, or nothing when the file does not exist.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Writes "<file>.tmp" in the same folder, syncs it, renames it over the file and syncs the
    // folder, so that after a crash the file holds either its old or its new bytes. On failure the
    // file is left as it was.
    static void Write(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace zk
