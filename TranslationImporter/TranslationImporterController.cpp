/*
 * Merges the lines of a translation table into one term per key, and writes from the terms a
 * dictionary source and the character sets for the fonts. Start takes the folder from the permit
 * and runs the import: each usable line is checked, then added to translationTerms, with
 * termByMergeKey as the index into that list. The two must stay in step, since AddRow relies on
 * the stored positions. The dictionary is written first, because the character set step then
 * merges the built-in texts into the same list. A bad line throws before either output is written.
 */
#include "TranslationImporter/TranslationImporterController.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/FieldLines.h"
#include "Engine/Core/Files/DurableFile.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "TranslationImporter/CharacterSet.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/GeneratedDictionarySource.h"
#include "TranslationImporter/InvariantCase.h"
#include "TranslationImporter/SourceStringLiteral.h"
#include "TranslationImporter/TranslationImportPermit.h"
#include "TranslationImporter/TranslationTerm.h"

using zk::DeviceLanguage;
using Term = TranslationImporterController::TranslationTerm;

namespace {

// The key and one field for each of the eleven languages in Term::kLanguagesInColumnOrder; the
// rows built by MergeDefaultTexts must have this width too.
constexpr std::size_t kFieldsPerLine = 12;
// The game's own table is 15 kB; a table this large is no translation table.
constexpr std::size_t kMaxTableBytes = std::size_t{16} << 20;

struct CharacterSetSource {
    std::string_view name;
    std::vector<DeviceLanguage> languages;
};

const std::array<CharacterSetSource, 6>& CharacterSetSources() {
    static const std::array<CharacterSetSource, 6> sources{{
        {"ChineseSimplified", {DeviceLanguage::ChineseSimplified}},
        {"ChineseTraditional", {DeviceLanguage::ChineseTraditional}},
        {"Japanese", {DeviceLanguage::Japanese}},
        {"Korean", {DeviceLanguage::Korean}},
        {"Russian", {DeviceLanguage::Russian}},
        {"EnglishAndCatchAll",
         {DeviceLanguage::Spanish, DeviceLanguage::French, DeviceLanguage::German,
          DeviceLanguage::Italian, DeviceLanguage::Portuguese, DeviceLanguage::Dutch}},
    }};
    return sources;
}

std::string ReadTableFile(const std::filesystem::path& file) {
    std::optional<std::string> text = zk::DurableFile::Read(file, kMaxTableBytes);
    if (!text) {
        throw std::runtime_error("the translation table " + file.string() + " does not exist");
    }
    return std::move(*text);
}

bool IsTermRow(const std::vector<std::string>& row) {
    return row.size() == kFieldsPerLine && !zk::Utf8::TrimWhiteSpace(row[0]).empty();
}

// What the built table will compare, so two keys that become the same text are one term.
std::string MergeKey(const Term& term) {
    // The escapes are resolved before the case is changed: upper-casing the spelling would turn \n
    // into \N, which is no escape.
    return InvariantCase::Upper(SourceStringLiteral::Value(term.EnglishTerm()));
}

// Only what the tool will write is checked: keys as cleaned and with "\N" mended, texts cleaned.
void CheckRow(const std::vector<std::string>& row, const std::string& where) {
    for (std::size_t field = 0; field < row.size(); ++field) {
        const std::string text = field == 0 ? Term(row[0]).EnglishTerm() : Term::Clean(row[field]);
        const auto problem = SourceStringLiteral::ProblemIn(text);
        if (problem) {
            throw std::runtime_error(where + ": field " + std::to_string(field + 1) + ": " +
                                     *problem);
        }
    }
}

}  // namespace

// Defined here and not in the header, where TranslationTerm is only declared: creating and
// destroying the vector of terms needs the complete type.
TranslationImporterController::TranslationImporterController() = default;

TranslationImporterController::~TranslationImporterController() = default;

void TranslationImporterController::Start() {
    const std::filesystem::path* folder = TranslationImportPermit::Folder();
    if (folder == nullptr) {
        zk::Log::Error(
            "translation import: only `zelvik translation-import` may write the translation "
            "files; nothing written");
        return;
    }
    translationsFolderPath = *folder;
    ImportTranslationTextFromCSV();
}

void TranslationImporterController::ImportTranslationTextFromCSV() {
    ReadTranslationTable();
    RemoveAnyEmptyTermsAndDuplicateKeys();
    // Writing the character sets from the built-in texts alone would cut from the fonts the
    // glyphs the committed dictionary needs: a table that gave nothing (another export format,
    // an empty file) changes nothing.
    if (translationTerms.empty()) {
        throw std::runtime_error(
            (translationsFolderPath / translationCSV).string() +
            ": no line holds a term (12 fields separated by \"|\", the English key first); "
            "nothing written");
    }
    WriteTranslatedTermsToCodeFormattedFile();
    WriteTranslatedTermsToCharacterSetForFontAtlas();
}

void TranslationImporterController::ReadTranslationTable() {
    const std::filesystem::path file = translationsFolderPath / translationCSV;
    const std::string text = ReadTableFile(file);
    const std::vector<std::string_view> lines = zk::FieldLines::Lines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Trimming cannot change the number of fields, as the separator is no white space.
        const std::string_view line = zk::Utf8::TrimWhiteSpace(lines[index]);
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = zk::FieldLines::Fields(line, '|');
        const std::vector<std::string> row(fields.begin(), fields.end());
        const std::string where = file.string() + ":" + std::to_string(index + 1);
        // Skipped as the table format says, but a translator must learn which texts are lost.
        if (row.size() != kFieldsPerLine) {
            zk::Log::Info("warning: " + where + ": has " + std::to_string(row.size()) +
                          (row.size() == 1 ? " field, " : " fields, ") +
                          std::to_string(kFieldsPerLine) + " are needed; the line is skipped");
            continue;
        }
        if (!IsTermRow(row)) {
            continue;
        }
        // Comes after the skips, so a bad byte in a line that is not used does not stop the
        // import. It comes before CheckRow so that malformed UTF-8 found there can only stem from
        // escapes.
        if (!zk::Utf8::IsValid(lines[index])) {
            throw std::runtime_error(where + ": the line is not valid UTF-8");
        }
        // Must precede AddRow, whose merge key is built with SourceStringLiteral::Value: that
        // would cut a key at a refused escape without a word.
        CheckRow(row, where);
        AddRow(row);
    }
}

void TranslationImporterController::AddRow(const std::vector<std::string>& row) {
    Term candidate(row[0]);
    // The list's size is the position a new term will get, so the index entry is right once the
    // term is appended. With 5 terms in the list, a first "Level" is stored at 5; a later "LEVEL"
    // finds 5, adds no term and merges its texts into that one, which keeps the spelling "Level".
    const auto [known, added] =
        termByMergeKey.try_emplace(MergeKey(candidate), translationTerms.size());
    if (added) {
        translationTerms.push_back(std::move(candidate));
    }
    translationTerms[known->second].SetTranslatedTerm(row);
}

void TranslationImporterController::RemoveAnyEmptyTermsAndDuplicateKeys() {
    // A key field holding only double quotes gets past IsTermRow, but is empty once cleaned.
    // Duplicates need no removal here, as AddRow keeps one term for each merge key.
    std::erase_if(translationTerms, [](const Term& term) { return term.EnglishTerm().empty(); });
    // Erasing shifts the terms behind: when the second of three goes, the third moves from
    // position 2 to 1. The index is rebuilt because MergeDefaultTexts adds rows through it later.
    termByMergeKey.clear();
    for (std::size_t index = 0; index < translationTerms.size(); ++index) {
        termByMergeKey.emplace(MergeKey(translationTerms[index]), index);
    }
}

void TranslationImporterController::WriteTranslatedTermsToCodeFormattedFile() {
    if (translationTerms.empty()) {
        return;
    }
    WriteTextToFile(translationsFolderPath / generatedGameLanguageFileName,
                    GeneratedDictionarySource::Build(translationTerms));
    zk::Log::Info("DONE SAVING TRANSLATIONS TO CODE FORMATTED FILE");
}

void TranslationImporterController::WriteTranslatedTermsToCharacterSetForFontAtlas() {
    MergeDefaultTexts();
    if (translationTerms.empty()) {
        return;
    }
    std::vector<CharacterSet> sets(CharacterSetSources().size());
    for (const Term& term : translationTerms) {
        for (std::size_t set = 0; set < sets.size(); ++set) {
            for (DeviceLanguage language : CharacterSetSources()[set].languages) {
                sets[set].Append(SourceStringLiteral::Value(term.GetTranslatedTerm(language)));
            }
        }
    }
    generatedCharacterSetFileNameFormat =
        (translationsFolderPath / generatedCharacterSetFileNameFormat).string();
    // Searched from the end, as the folder's path comes first and might contain the same
    // characters.
    const std::size_t placeholder = generatedCharacterSetFileNameFormat.rfind("{0}");
    for (std::size_t set = 0; set < sets.size(); ++set) {
        // Each set starts from a fresh copy, so the placeholder's position holds for every name;
        // for Korean the file becomes _GeneratedCharacterSetKorean.txt.
        std::string path = generatedCharacterSetFileNameFormat;
        path.replace(placeholder, 3, CharacterSetSources()[set].name);
        WriteTextToFile(path, sets[set].Utf8());
    }
    zk::Log::Info("DONE SAVING TRANSLATIONS TO CHARACTER SET ATLAS FILES");
}

// The built-in texts (the language names among them) need glyphs too; they take part in the
// character sets only, as the dictionary source is written by now.
void TranslationImporterController::MergeDefaultTexts() {
    for (const TextTable::Entry& entry : GameLanguage::GetDefaultLocalizedTexts().Entries()) {
        std::vector<std::string> row{entry.key};
        for (DeviceLanguage language : Term::kLanguagesInColumnOrder) {
            const auto text = entry.texts.find(language);
            // A missing language still takes its place as an empty field; without it the later
            // texts would slip into the wrong columns.
            row.push_back(text == entry.texts.end() ? "" : text->second);
        }
        if (IsTermRow(row)) {
            AddRow(row);
        }
    }
}

// Written whole or not at all: a failed write leaves the committed file as it was.
void TranslationImporterController::WriteTextToFile(const std::filesystem::path& filePath,
                                                    std::string_view text) {
    // The byte-order mark is added here for every output, so the text passed in must not start
    // with one.
    zk::DurableFile::Write(filePath, std::string(zk::Utf8::kByteOrderMark) + std::string(text));
}

ZK_REGISTER_COMPONENT(TranslationImporterController);
