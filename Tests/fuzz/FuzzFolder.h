#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A scratch folder for one fuzzing process, on memory-backed storage where there is some: the
// readers take files, and the store syncs every write, which on a real disk would slow each run
// to a crawl.
class FuzzFolder {
public:
    explicit FuzzFolder(std::string_view name)
        : path_(Base() / (std::string(name) + "-" + std::to_string(::getpid()))) {
        Empty();
    }
    ~FuzzFolder() { std::filesystem::remove_all(path_); }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    // Called before every run, so that no run sees what an earlier one left behind.
    void Empty() const {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }

    void Write(const std::filesystem::path& relative, std::string_view bytes) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }

private:
    static std::filesystem::path Base() {
        std::error_code error;
        if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

    std::filesystem::path path_;
};
