/*
 * Keeps the entries in a vector in the order added, next to an index from upper-cased key to
 * position, so lookups ignore case while each entry keeps its key as written.
 */
#include "TranslationImporter/TextTable.h"

#include <stdexcept>
#include <utility>

#include "TranslationImporter/InvariantCase.h"

TextTable::TextTable(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        Add(entry.key, entry.texts);
    }
}

const LanguageTexts* TextTable::Find(std::string_view key) const {
    const auto found = positionByUpperKey_.find(InvariantCase::Upper(key));
    return found == positionByUpperKey_.end() ? nullptr : &entries_[found->second].texts;
}

LanguageTexts* TextTable::Find(std::string_view key) {
    return const_cast<LanguageTexts*>(std::as_const(*this).Find(key));
}

void TextTable::Add(std::string key, LanguageTexts texts) {
    // The size before push_back is the new entry's position, 0 for the first.
    if (!positionByUpperKey_.try_emplace(InvariantCase::Upper(key), entries_.size()).second) {
        throw std::invalid_argument("text table already has the key '" + key + "'");
    }
    entries_.push_back({std::move(key), std::move(texts)});
}
