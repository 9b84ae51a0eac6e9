/*
 * Turns the store's map into JSON and back, and keeps one backup generation beside the file. Load
 * tries the file, then the backup; LoadCandidate keeps the raw bytes of whichever decoded in
 * lastGood_. Save copies those bytes to the backup, writes the new ones to the file and only then
 * makes them lastGood_, so Load belongs before the first Save. The write guard is asked before
 * each save and refuses it once the file could not be read.
 */
#include "Engine/Store/StoreFile.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Core/Files/DurableFile.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"

namespace zk {

namespace {

using nlohmann::json;

constexpr std::string_view kFormatKey = "zelvik-store";
constexpr int kFormatVersion = 1;

std::string Encode(const StoreMap& entries) {
    json values = json::object();
    for (const auto& [key, value] : entries) {
        values[key] = {{std::string(StoreTypeName(TypeOf(value))), FormatStoreValue(value)}};
    }
    // dump throws on a string that is not valid UTF-8, which is why keys and texts must pass
    // CanHold before they enter the map.
    return json{{kFormatKey, kFormatVersion}, {"entries", values}}.dump(1) + "\n";
}

StoreValue DecodeValue(const std::string& key, const json& entry) {
    // The order matters: begin() may be dereferenced only once the entry is known to be an object
    // with a member.
    if (!entry.is_object() || entry.size() != 1 || !entry.begin().value().is_string()) {
        throw std::runtime_error("entry \"" + key + "\" is not of the form {\"TYPE\": \"VALUE\"}");
    }
    const auto type = ParseStoreType(entry.begin().key());
    if (!type) {
        throw std::runtime_error("entry \"" + key + "\" has unknown type \"" + entry.begin().key() +
                                 "\"");
    }
    const auto& text = entry.begin().value().get_ref<const std::string&>();
    auto value = ParseStoreValue(*type, text);
    if (!value) {
        throw std::runtime_error("entry \"" + key + "\" has a bad " +
                                 std::string(StoreTypeName(*type)) + " value \"" + text + "\"");
    }
    return *std::move(value);
}

// All or nothing: one bad entry throws, and LoadCandidate then rejects the whole file instead of
// loading part of it.
StoreMap Decode(const std::string& bytes) {
    // Parse errors carry the line and column in their message; a key written twice would leave
    // one of its values unread.
    const json document = JsonText::Parse(bytes, JsonText::Keys::Unique);
    // Compared as JSON: made an int, a fractional marker would round to the version and a huge
    // one would be undefined.
    if (!document.is_object() || document.value(kFormatKey, json()) != kFormatVersion) {
        throw std::runtime_error("not a version " + std::to_string(kFormatVersion) + " store file");
    }
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) {
        throw std::runtime_error("no \"entries\" object");
    }
    StoreMap values;
    for (const auto& [key, entry] : entries->items()) {
        values.emplace(key, DecodeValue(key, entry));
    }
    return values;
}

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
    // Appends to the name without a separator: "a.json" becomes "a.json.bak".
    file += suffix;
    return file;
}

}  // namespace

StoreFile::StoreFile(std::filesystem::path file)
    : file_(std::move(file)), guard_("store file", "progress is") {}

StoreMap StoreFile::Load() {
    if (auto entries = LoadCandidate(file_)) {
        return *std::move(entries);
    }
    // No entries can mean an absent, damaged or unreadable file; the guard singles out the last,
    // for which the backup must stay unread.
    if (guard_.refuses()) {
        return {};
    }
    if (auto entries = LoadCandidate(backupPath())) {
        Log::Info("store " + file_.string() + " restored from " + backupPath().string());
        loadedFromBackup_ = true;
        return *std::move(entries);
    }
    return {};
}

std::optional<StoreMap> StoreFile::LoadCandidate(const std::filesystem::path& file) {
    auto bytes = guard_.Read(file);
    if (!bytes) {
        return std::nullopt;
    }
    try {
        // Decoded before the bytes are moved, so lastGood_ never takes a text that failed to
        // decode.
        StoreMap entries = Decode(*bytes);
        lastGood_ = std::move(*bytes);
        return entries;
    } catch (const std::exception& error) {
        guard_.SetAside(file, error.what());
        return std::nullopt;
    }
}

bool StoreFile::Save(const StoreMap& entries) {
    if (!guard_.Allows(file_)) {
        return false;
    }
    std::string bytes = Encode(entries);
    std::string backupError;
    try {
        if (file_.has_parent_path()) {
            std::filesystem::create_directories(file_.parent_path());
        }
        // lastGood_ is still the version before this one here. Saving A, B and C in turn on a new
        // store leaves C in the file and B in the backup; the first save makes no backup.
        backupError = SaveBackup();
        DurableFile::Write(file_, bytes);
    } catch (const std::exception& error) {
        ReportFailure(error.what());
        return false;
    }
    // Logged only after the file's own write worked, since the message says so.
    if (!backupError.empty() && !backupFailureLogged_) {
        backupFailureLogged_ = true;
        Log::Error("store backup " + backupPath().string() + " not written (" + backupError +
                   "); the store file is written without it");
    }
    if (!lastFailure_.empty()) {
        lastFailure_.clear();
        Log::Info("store " + file_.string() + " written again: progress is being saved");
    }
    lastGood_ = std::move(bytes);
    loadedFromBackup_ = false;
    return true;
}

// Compares with the latest reason only: failures A, A, B, A give three log lines.
void StoreFile::ReportFailure(const std::string& reason) {
    // A failed write is tried again every few seconds, and fails for the same reason until that
    // is mended (a read-only or full disk): once is enough to say it.
    if (reason == lastFailure_) {
        return;
    }
    lastFailure_ = reason;
    Log::Error("store " + file_.string() + " not written: " + reason +
               "; progress is not being saved");
}

std::string StoreFile::SaveBackup() {
    // Nothing has been read or written yet; writing the empty text would wipe out a backup already
    // on disk.
    if (lastGood_.empty()) {
        return "";
    }
    try {
        DurableFile::Write(backupPath(), lastGood_);
    } catch (const std::exception& error) {
        // The backup only guards against damage to the file; without it the file must still
        // be written, or the play's progress is lost.
        return error.what();
    }
    return "";
}

bool StoreFile::loadedFromBackup() const { return loadedFromBackup_; }

const std::filesystem::path& StoreFile::path() const { return file_; }

std::filesystem::path StoreFile::backupPath() const { return WithSuffix(file_, ".bak"); }

bool StoreFile::CanHold(std::string_view text) { return Utf8::IsValid(text); }

}  // namespace zk
