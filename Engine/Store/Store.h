#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Store/StoreFile.h"
#include "Engine/Store/StoreValue.h"

namespace zk {

// The persistent key-value store: 32-bit ints, 32-bit floats and UTF-8 texts by key.
//
// A store lives in memory only, or is bound to one file (in the data folder) that it loads when
// made and writes on Flush. The file is JSON:
//
//     {"zelvik-store": 1,
//      "entries": {"LevelNumber": {"int": "3"},
//                  "TimeStart": {"float": "12.5"},
//                  "GameState": {"text": "GAMEOVER"}}}
//
// Every value is written as a JSON string in the form FormatStoreValue gives, so floats keep
// their exact bits (NaN and infinities included) and ints are checked to fit 32 bits on reading.
// Writes replace the file atomically and keep the previous version as "<file>.bak"; a damaged
// file is kept aside and the backup read instead, while a file that cannot be read is left alone
// and nothing is written over it (see StoreFile).
class Store {
public:
    // Changes are written this long after the first unwritten one.
    static constexpr std::chrono::milliseconds kFlushDelay{500};
    // After a failed write, Tick tries again this much later.
    static constexpr std::chrono::seconds kRetryDelay{5};

    Store();
    explicit Store(std::filesystem::path file);
    // Writes pending changes; a store active in the current run stops being so.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // An absent key, or one holding another type, reads as 0, 0.0f or "".
    std::int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    // A set replaces any value of another type under that key. Keys and texts must be valid
    // UTF-8 (std::invalid_argument otherwise), so that every value can be written.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // Sorted by key.
    std::vector<StoreEntry> Entries() const;

    // Writes the file if anything changed since the last good write. True when nothing is left
    // unwritten; on failure (logged) the values stay in memory for a later try.
    bool Flush();
    // Called every frame: flushes once the oldest unwritten change is kFlushDelay old.
    void Tick(std::chrono::steady_clock::time_point now);
    bool hasUnwrittenChanges() const;

    // The current run's store behind Prefs (the engine's, see RunSystems); null when none is set
    // or no run is going on.
    static Store* Active();
    // Replaces the current run's store; throws std::logic_error when no run is going on.
    static void SetActive(Store* store);

private:
    template <typename T>
    T Get(std::string_view key) const;
    void Set(std::string_view key, StoreValue value);

    StoreMap values_;
    std::optional<StoreFile> file_;
    bool dirty_ = false;
    std::chrono::steady_clock::time_point dueAt_;
};

}  // namespace zk
