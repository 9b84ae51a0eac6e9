/*
 * Gives a test its own place on disk for the lifetime of one object, with helpers that read and
 * write whole files as raw bytes.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder per test, removed afterwards. Named after the test and the process, so test
// processes running side by side never share one.
class TempFolder {
public:
    TempFolder() {
        // This is null outside a running test, so the object has to be made in a test body or
        // fixture, not as a global.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("zelvik-") + test->test_suite_name() + "-" + test->name() +
                           "-" + std::to_string(::getpid());
        // Parameterised tests have slashes in their names, which would otherwise make nested
        // folders.
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        path_ = std::filesystem::temp_directory_path() / name;
        // A run that was killed may have left a folder under the same name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    static std::string Read(const std::filesystem::path& file) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the call returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};
