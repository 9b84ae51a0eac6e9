#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Engine/Core/Files/DurableFile.h"
#include "Engine/Core/Files/WriteGuard.h"

namespace zk {

// One small file of the data folder that a service keeps whole: read once, rewritten atomically
// (DurableFile) on every change. Damaged content is logged and set aside, never overwritten
// unseen; a file that cannot be read at all refuses every write (WriteGuard).
class DataFile {
public:
    // `what` names the kind of file in log lines ("account file"), `unsaved` what a refusal to
    // write leaves unsaved ("scores are"), as WriteGuard says them.
    DataFile(std::filesystem::path file, std::string what, std::string unsaved,
             DurableFile::Access access = DurableFile::Access::Everyone);

    // Hands the file's bytes to `decode`; false when there is no file or it could not be read.
    // A `decode` that throws std::exception marks the file damaged: it is logged with the
    // reason, set aside as "<file>.damaged-<UTC time>", and false is returned.
    bool Load(const std::function<void(const std::string& bytes)>& decode);
    // Replaces the file. False, with the reason logged, when it could not be written; it then
    // still holds its previous bytes.
    bool Save(const std::string& bytes);

    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
    std::string what_;
    DurableFile::Access access_;
    WriteGuard guard_;
};

}  // namespace zk
