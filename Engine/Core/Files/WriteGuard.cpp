/*
 * Wraps DurableFile::Read and SetAsideDamagedFile so that a failure in either sets refusal_, which
 * Allows consults before a write. The refusal belongs to the guard, not to one path, and is not
 * cleared here.
 */
#include "Engine/Core/Files/WriteGuard.h"

#include "Engine/Core/Files/DamagedFile.h"
#include "Engine/Core/Files/DurableFile.h"
#include "Engine/Core/Log.h"

namespace zk {

WriteGuard::WriteGuard(std::string what, std::string unsaved)
    : what_(std::move(what)), unsaved_(std::move(unsaved)) {}

// An empty result alone does not tell a missing file from an unreadable one; only the latter sets
// a refusal.
std::optional<std::string> WriteGuard::Read(const std::filesystem::path& file) {
    try {
        return DurableFile::Read(file, kMaxFileBytes);
    } catch (const std::exception& error) {
        Refuse(what_ + " " + file.string() + " cannot be read (" + error.what() +
                   "): it is left as it is",
               "it could not be read");
        return std::nullopt;
    }
}

// Once the file is moved its name is free, so this adds no refusal.
void WriteGuard::SetAside(const std::filesystem::path& file, const std::string& reason) {
    const std::string problem = what_ + " " + file.string() + " is damaged (" + reason + ")";
    try {
        const auto kept = SetAsideDamagedFile(file);
        Log::Error(problem + "; kept as " + kept.string());
    } catch (const std::exception& error) {
        Refuse(problem + " and cannot be set aside (" + error.what() + ")",
               "a damaged file is in the way");
    }
}

bool WriteGuard::Allows(const std::filesystem::path& file) {
    if (!refusal_) return true;
    if (!refusalLogged_) {
        refusalLogged_ = true;
        Log::Error(what_ + " " + file.string() + " not written: " + *refusal_);
    }
    return false;
}

// Logs each problem but keeps the first reason, which Allows later reports.
void WriteGuard::Refuse(const std::string& problem, std::string reason) {
    Log::Error(problem + "; " + unsaved_ + " not being saved");
    if (!refusal_) refusal_ = std::move(reason);
}

}  // namespace zk
