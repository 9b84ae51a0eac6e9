#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Services/DeviceLanguage.h"
#include "TranslationImporter/TextTable.h"
#include "TranslationImporter/TranslationImporterController.h"

// One English key of the translation table with its texts in the eleven other game languages,
// merged from every line of that key.
class TranslationImporterController::TranslationTerm {
public:
    // The translated languages in the order of the table's columns 2 to 12, which is also the
    // order of the generated dictionary.
    static constexpr std::array<zk::DeviceLanguage, 11> kLanguagesInColumnOrder{
        zk::DeviceLanguage::Spanish,
        zk::DeviceLanguage::ChineseSimplified,
        zk::DeviceLanguage::ChineseTraditional,
        zk::DeviceLanguage::French,
        zk::DeviceLanguage::Japanese,
        zk::DeviceLanguage::German,
        zk::DeviceLanguage::Dutch,
        zk::DeviceLanguage::Portuguese,
        zk::DeviceLanguage::Italian,
        zk::DeviceLanguage::Korean,
        zk::DeviceLanguage::Russian,
    };

    explicit TranslationTerm(std::string_view term);

    // The key as cleaned, with "\N" written as "\n": a capital N is a common slip in keys.
    std::string EnglishTerm() const;
    // The row's field for the language; the key for English; "" without such a field.
    std::string TermStringForLanguage(zk::DeviceLanguage language,
                                      const std::vector<std::string>& row) const;
    // Stores the cleaned text unless it is empty, so an empty field keeps an earlier text.
    void SetTranslatedTermForLanguage(zk::DeviceLanguage language, std::string_view text);
    void SetTranslatedTerm(const std::vector<std::string>& row);
    std::string GetTranslatedTerm(zk::DeviceLanguage language) const;

    // White space off both ends, then the double quotes at the start and at the end.
    static std::string Clean(std::string_view field);

private:
    std::string englishTerm;
    LanguageTexts TranslatedTerms;
};
