/*
 * Load and Save share one guard, so the outcome of reading the file decides whether a later write
 * may replace it. Exceptions from decoding or writing end here as a false result.
 */
#include "Engine/Core/Files/DataFile.h"

#include "Engine/Core/Log.h"

namespace zk {

// The guard must stay declared after what_, since members are initialised in that order and the
// guard moves from the string that what_ copies.
DataFile::DataFile(std::filesystem::path file, std::string what, std::string unsaved,
                   DurableFile::Access access)
    : file_(std::move(file)),
      what_(what),
      access_(access),
      guard_(std::move(what), std::move(unsaved)) {}

bool DataFile::Load(const std::function<void(const std::string& bytes)>& decode) {
    const auto bytes = guard_.Read(file_);
    if (!bytes) return false;
    try {
        decode(*bytes);
        return true;
    } catch (const std::exception& error) {
        guard_.SetAside(file_, error.what());
        return false;
    }
}

bool DataFile::Save(const std::string& bytes) {
    if (!guard_.Allows(file_)) return false;
    try {
        // A bare file name has an empty parent path, which names no folder to create.
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path());
        DurableFile::Write(file_, bytes, DurableFile::NamedBy::Game, access_);
        return true;
    } catch (const std::exception& error) {
        Log::Error(what_ + " " + file_.string() + " not written: " + error.what());
        return false;
    }
}

}  // namespace zk
