/*
 * Holds one English key and its translations, taking both from raw table cells. SetTranslatedTerm
 * walks the languages in column order, finds each one's cell and stores it cleaned; calling it
 * again with another row adds to the term instead of resetting it.
 */
#include "TranslationImporter/TranslationTerm.h"

#include <algorithm>

#include "Engine/Core/Utf8.h"

using zk::DeviceLanguage;
using Term = TranslationImporterController::TranslationTerm;

// Each column language gets an empty text now, because the setter updates existing entries only.
Term::TranslationTerm(std::string_view term) : englishTerm(Clean(term)) {
    for (DeviceLanguage language : kLanguagesInColumnOrder) {
        TranslatedTerms.emplace(language, "");
    }
}

std::string Term::EnglishTerm() const {
    std::string term = englishTerm;
    // The search resumes at the same place, which now reads \n and no longer matches, so the loop
    // moves on.
    for (std::size_t at = term.find("\\N"); at != std::string::npos; at = term.find("\\N", at)) {
        term[at + 1] = 'n';
    }
    return term;
}

std::string Term::TermStringForLanguage(DeviceLanguage language,
                                        const std::vector<std::string>& row) const {
    if (language == DeviceLanguage::English) {
        return EnglishTerm();
    }
    const auto column =
        std::find(kLanguagesInColumnOrder.begin(), kLanguagesInColumnOrder.end(), language);
    if (column == kLanguagesInColumnOrder.end()) {
        return "";
    }
    // Field 0 is the English key, so the first language is in field 1.
    const auto field = static_cast<std::size_t>(column - kLanguagesInColumnOrder.begin()) + 1;
    return field < row.size() ? row[field] : "";
}

void Term::SetTranslatedTermForLanguage(DeviceLanguage language, std::string_view text) {
    const auto stored = TranslatedTerms.find(language);
    std::string cleaned = Clean(text);
    // An empty cell never erases a text set by an earlier row.
    if (stored != TranslatedTerms.end() && !cleaned.empty()) {
        stored->second = std::move(cleaned);
    }
}

void Term::SetTranslatedTerm(const std::vector<std::string>& row) {
    for (DeviceLanguage language : kLanguagesInColumnOrder) {
        SetTranslatedTermForLanguage(language, TermStringForLanguage(language, row));
    }
}

std::string Term::GetTranslatedTerm(DeviceLanguage language) const {
    const auto stored = TranslatedTerms.find(language);
    return stored == TranslatedTerms.end() ? "" : stored->second;
}

// White space is trimmed outside the quotes only: " Play " in quotes keeps its inner spaces, while
// a cell of nothing but quotes becomes empty.
std::string Term::Clean(std::string_view field) {
    std::string_view text = zk::Utf8::TrimWhiteSpace(field);
    const std::size_t first = text.find_first_not_of('"');
    if (first == std::string_view::npos) {
        return "";
    }
    text.remove_prefix(first);
    return std::string(text.substr(0, text.find_last_not_of('"') + 1));
}
