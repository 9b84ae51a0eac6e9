#include "Engine/Platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zk {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string where = "the data folder '" + folder.string() + "'";
    // Read-only is enough for flock, so a folder on a read-only disk can be locked too.
    // Close-on-exec, so a program the game starts (the browser opener) never inherits the lock.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        problem_ = "cannot lock " + where + ": " + std::strerror(errno);
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        problem_ = errno == EWOULDBLOCK ? "the game is already running with " + where
                                        : "cannot lock " + where + ": " + std::strerror(errno);
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace zk
