#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Services/DeviceLanguage.h"

// The texts of one key by language. English is never in it: the key is the English text.
using LanguageTexts = std::map<zk::DeviceLanguage, std::string>;

// Texts by English key, the keys compared ignoring case the invariant way ("level" finds
// "Level"). Entries keep the order in which they were added.
class TextTable {
public:
    struct Entry {
        std::string key;
        LanguageTexts texts;
    };

    TextTable() = default;
    // Throws std::invalid_argument when two keys are equal ignoring case.
    TextTable(std::initializer_list<Entry> entries);

    const LanguageTexts* Find(std::string_view key) const;
    LanguageTexts* Find(std::string_view key);
    // Throws std::invalid_argument when the table already has the key.
    void Add(std::string key, LanguageTexts texts);

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> positionByUpperKey_;
};
