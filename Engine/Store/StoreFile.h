#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Files/WriteGuard.h"
#include "Engine/Store/StoreValue.h"

namespace zk {

using StoreMap = std::map<std::string, StoreValue, std::less<>>;

// One store file and its backup copy "<file>.bak", which always holds the previous good version.
// The format is described in Store.h.
class StoreFile {
public:
    explicit StoreFile(std::filesystem::path file);

    // Reads the file. A damaged one is logged, renamed to "<file>.damaged-<UTC time>" and the
    // backup is read instead; with neither, the store is empty. A file that cannot be read
    // (see WriteGuard) is logged and left where it is, nothing more is read, and Save refuses
    // from then on.
    StoreMap Load();
    // Copies the last good version to the backup, then writes the entries. A backup that cannot
    // be written does not stop the file's own write, and is logged the first time the file is
    // written without it. Returns false if the file was not written; it then still holds its
    // previous version. A failure is logged unless it is the same as the one before, and the
    // first success after failures is logged too.
    bool Save(const StoreMap& entries);

    // True when Load fell back to the backup, so the file itself needs writing again.
    bool loadedFromBackup() const;
    const std::filesystem::path& path() const;
    std::filesystem::path backupPath() const;

    // Whether a key or text can be written to a store file (it must be valid UTF-8).
    static bool CanHold(std::string_view text);

private:
    std::optional<StoreMap> LoadCandidate(const std::filesystem::path& file);
    // Why the backup could not be written; empty when it was, or when there is none yet.
    std::string SaveBackup();
    void ReportFailure(const std::string& reason);

    std::filesystem::path file_;
    WriteGuard guard_;
    std::string lastGood_;
    bool loadedFromBackup_ = false;
    bool backupFailureLogged_ = false;
    // Why the last write failed; empty once one succeeds.
    std::string lastFailure_;
};

}  // namespace zk
