#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <string>

// A tmpfs of a few pages mounted at a folder while it lives, for a disk that is full or
// read-only without touching the machine's own. Mounting needs root and CAP_SYS_ADMIN:
// mounted() says whether it could be done, and the test is skipped where it could not.
class SmallTmpfs {
public:
    SmallTmpfs(std::filesystem::path at, const std::string& size) : at_(std::move(at)) {
        std::filesystem::create_directories(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallTmpfs() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    // From then on nothing in it can be written, not even by root.
    bool RemountReadOnly() {
        return mounted_ &&
               ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};
