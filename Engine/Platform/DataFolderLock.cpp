/*
 * Opens or creates the lock file and tries to lock it; a failure leaves a message and no
 * descriptor, so the destructor then has nothing to close.
 */
#include "Engine/Platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zk {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string where = "the data folder '" + folder.string() + "'";
    const std::filesystem::path file = folder / kFileName;
    // Close-on-exec, so a program the game starts (the browser opener) never inherits the lock.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        problem_ = "cannot lock " + where + ": " + file.string() + ": " + std::strerror(errno);
        return;
    }
    // The lock belongs to this opening of the file, so closing the descriptor releases it.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The message is built before the close below, which may change errno.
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
