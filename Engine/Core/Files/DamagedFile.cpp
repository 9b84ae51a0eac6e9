/*
 * Renames a file within its own folder to the first free name built from the current UTC second,
 * which leaves its bytes as they were and its old path free for a new file.
 */
#include "Engine/Core/Files/DamagedFile.h"

#include <chrono>
#include <ctime>
#include <string>

namespace zk {

namespace {

std::filesystem::path WithSuffix(std::filesystem::path file, const std::string& suffix) {
    file += suffix;
    return file;
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, ".damaged-%Y%m%dT%H%M%SZ", &utc);
    const auto base = WithSuffix(file, stamp);
    auto candidate = base;
    // The stamp counts whole seconds, so a second file set aside within the same one gets "-1" and
    // a third "-2".
    for (int n = 1; std::filesystem::exists(candidate); ++n) {
        candidate = WithSuffix(base, "-" + std::to_string(n));
    }
    return candidate;
}

}  // namespace

std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& file) {
    const auto kept = FreeDamagedName(file);
    std::filesystem::rename(file, kept);
    return kept;
}

}  // namespace zk
