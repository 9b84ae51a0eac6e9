#pragma once

#include <filesystem>
#include <string>

namespace zk {

// Keeps a second copy of the game off a data folder while this one uses it: two copies on one
// folder would write the same temporary files and overwrite each other's progress. Takes an
// exclusive lock (flock) on the folder itself at once, never waiting, and holds it for its
// lifetime; the system lets go of it however the process ends, so a killed copy never blocks
// the next. The folder is what is locked, not a file in it: a lock file could be removed under
// the running copy, letting the next one lock a new file of the same name, and a read-only
// folder could not hold one. The folder must exist. The lock is advisory, between copies of
// the game only.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return descriptor_ >= 0; }
    // Why the lock is not held, naming the folder; empty when it is.
    const std::string& problem() const { return problem_; }

private:
    int descriptor_ = -1;
    std::string problem_;
};

}  // namespace zk
