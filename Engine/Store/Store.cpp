/*
 * Keeps typed values in memory and, when bound to a file, writes the whole map back a short while
 * after a change. The setters meet in Set, which marks the store dirty and fixes a due time; Tick
 * waits for that time and calls Flush, which clears the mark only if the save worked. The active
 * store is a bare pointer in the run's state, so a store withdraws itself when destroyed.
 */
#include "Engine/Store/Store.h"

#include <stdexcept>

#include "Engine/Core/RunState.h"

namespace zk {

namespace {

// The store Prefs reaches during a run.
struct ActiveStore {
    Store* store = nullptr;
};

void RequireUtf8Key(std::string_view key) {
    if (!StoreFile::CanHold(key)) {
        throw std::invalid_argument("store key is not valid UTF-8");
    }
}

void RequireUtf8Text(std::string_view key, std::string_view text) {
    if (!StoreFile::CanHold(text)) {
        throw std::invalid_argument("store text for key \"" + std::string(key) +
                                    "\" is not valid UTF-8");
    }
}

}  // namespace

Store::Store() = default;

Store::Store(std::filesystem::path file) : file_(std::in_place, std::move(file)) {
    values_ = file_->Load();
    // The damaged or absent file has to be written again even if the game sets nothing, so the
    // store starts out dirty.
    if (file_->loadedFromBackup()) {
        dirty_ = true;
        dueAt_ = std::chrono::steady_clock::now() + kFlushDelay;
    }
}

Store::~Store() {
    // Active gives null without a run, so SetActive, which would throw then, is not reached.
    if (Active() == this) SetActive(nullptr);
    Flush();
}

template <typename T>
T Store::Get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return T{};
    }
    // Types are not converted: GetInt on a stored 3.0f gives 0.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : T{};
}

std::int32_t Store::GetInt(std::string_view key) const { return Get<std::int32_t>(key); }

float Store::GetFloat(std::string_view key) const { return Get<float>(key); }

std::string Store::GetString(std::string_view key) const { return Get<std::string>(key); }

void Store::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void Store::SetFloat(std::string_view key, float value) { Set(key, value); }

void Store::SetString(std::string_view key, std::string_view value) {
    RequireUtf8Text(key, value);
    Set(key, std::string(value));
}

void Store::Set(std::string_view key, StoreValue value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        RequireUtf8Key(key);
        values_.emplace(std::string(key), std::move(value));
    } else if (!SameStoreValue(found->second, value)) {
        found->second = std::move(value);
    } else {
        // Some screens write the same value every frame; that must not cause a write each time.
        return;
    }
    // Later changes keep the first due time: sets at 0 ms and 400 ms both go out with the first
    // Tick from 500 ms on.
    if (!dirty_) {
        dirty_ = true;
        dueAt_ = std::chrono::steady_clock::now() + kFlushDelay;
    }
}

bool Store::HasKey(std::string_view key) const { return values_.contains(key); }

std::vector<StoreEntry> Store::Entries() const {
    std::vector<StoreEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        entries.push_back({key, value});
    }
    return entries;
}

bool Store::Flush() {
    if (!dirty_) {
        return true;
    }
    if (file_ && !file_->Save(values_)) {
        return false;
    }
    dirty_ = false;
    return true;
}

void Store::Tick(std::chrono::steady_clock::time_point now) {
    // The store stays dirty after a failure, so new sets do not bring the retry forward.
    if (dirty_ && now >= dueAt_ && !Flush()) {
        dueAt_ = now + kRetryDelay;
    }
}

bool Store::hasUnwrittenChanges() const { return dirty_; }

Store* Store::Active() {
    RunState* run = RunState::CurrentOrNull();
    return run ? run->part<ActiveStore>().store : nullptr;
}

void Store::SetActive(Store* store) { RunState::Current().part<ActiveStore>().store = store; }

}  // namespace zk
