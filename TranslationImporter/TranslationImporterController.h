#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"

// The translation import tool, a component of a working scene used while the game is made.
// When its object starts, and only while a TranslationImportPermit grants it a folder (else it
// logs why and writes nothing), it reads CSV_Translations.tsv from that folder, merges the
// lines of each key (ignoring case) into one term, and writes back into the same folder the
// dictionary source GeneratedLanguageDictionary.cpp and six _GeneratedCharacterSet{set}.txt
// files listing the characters each font atlas needs. The table is UTF-8, one term per line, 12
// fields separated by "|": the English key, then Spanish, ChineseSimplified, ChineseTraditional,
// French, Japanese, German, Dutch, Portuguese, Italian, Korean, Russian. Errors are thrown as
// std::runtime_error naming the file, and the line for a bad table line; a table that gives no
// term at all writes nothing.
class TranslationImporterController : public zk::Component {
    ZK_COMPONENT(TranslationImporterController)

public:
    class TranslationTerm;

    static constexpr std::string_view translationCSV = "CSV_Translations.tsv";
    static constexpr std::string_view generatedGameLanguageFileName =
        "GeneratedLanguageDictionary.cpp";

    TranslationImporterController();
    ~TranslationImporterController() override;

    void Start() override;

    void ImportTranslationTextFromCSV();

private:
    void ReadTranslationTable();
    void AddRow(const std::vector<std::string>& row);
    void RemoveAnyEmptyTermsAndDuplicateKeys();
    void WriteTranslatedTermsToCodeFormattedFile();
    void WriteTranslatedTermsToCharacterSetForFontAtlas();
    void MergeDefaultTexts();
    static void WriteTextToFile(const std::filesystem::path& filePath, std::string_view text);

    std::filesystem::path translationsFolderPath;
    std::string generatedCharacterSetFileNameFormat = "_GeneratedCharacterSet{0}.txt";
    std::vector<TranslationTerm> translationTerms;
    // Each term's place in translationTerms by the text its key builds, upper-cased: lines of
    // one key find their term at once, however long the table.
    std::unordered_map<std::string, std::size_t> termByMergeKey;
};
