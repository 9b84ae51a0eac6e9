/*
 * Runs the translation importer on small tables in a temporary folder and compares the C++ source
 * and the six character set files it writes. Most tests pass through the fixture: Line builds a
 * table row, Import writes the table and starts the tool, and Output, Source and Set read the
 * results back. A term's path is cleaning of its fields, merging with an equal key, then writing.
 * The import reports through the log and throws std::runtime_error when it must stop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Tests/Engine/TempFolder.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/GeneratedLanguageDictionary.h"
#include "TranslationImporter/TranslationImportPermit.h"
#include "TranslationImporter/TranslationImporterController.h"
#include "TranslationImporter/TranslationTerm.h"

namespace {

namespace fs = std::filesystem;
using zk::DeviceLanguage;
using zk::LogLevel;
using Term = TranslationImporterController::TranslationTerm;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::string_literals;

// The UTF-8 byte order mark. The outputs begin with it, and a table may begin with it too.
constexpr const char* kBom = "\xEF\xBB\xBF";
// The printable ASCII characters that head a character set, in code order except that the
// exclamation mark comes before the space. Sets are compared as exact strings, so this order
// matters.
constexpr const char* kAscii =
    "! "
    "\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
constexpr const char* kCodeDone = "DONE SAVING TRANSLATIONS TO CODE FORMATTED FILE";
constexpr const char* kSetsDone = "DONE SAVING TRANSLATIONS TO CHARACTER SET ATLAS FILES";
// The middle part of the character set file names; Set adds the prefix and the extension around
// it.
const std::vector<std::string> kSetNames{"ChineseSimplified", "ChineseTraditional",
                                         "Japanese",          "Korean",
                                         "Russian",           "EnglishAndCatchAll"};

// A line of the table: the key and the eleven texts in column order, "" for the rest.
std::string Line(const std::string& key, const std::vector<std::string>& texts = {},
                 const std::string& ending = "\n") {
    std::string line = key;
    // Pads to eleven texts, so a row always has twelve fields however few texts a test gives.
    for (std::size_t i = 0; i < 11; ++i) {
        line += "|" + (i < texts.size() ? texts[i] : std::string());
    }
    return line + ending;
}

class TranslationImporterTest : public ::testing::Test {
protected:
    // The tool reads the built-in table, which a lookup elsewhere in this process may have merged.
    void SetUp() override {
        GameLanguage::StartRun(&GeneratedLanguageDictionary::GeneratedLcalizedTexts);
    }

    // The permit names the folder to write and has to exist while Start runs, since the tool
    // refuses to write without one. It ends with this call, so a test that imports again gets a
    // new permit and a new tool.
    void Import(const std::string& table) {
        TempFolder::Write(folder_ / "CSV_Translations.tsv", table);
        const TranslationImportPermit permit(folder_.path());
        TranslationImporterController tool;
        tool.Start();
    }
    std::string Output(const std::string& name) const { return TempFolder::Read(folder_ / name); }
    std::string Source() const { return Output("GeneratedLanguageDictionary.cpp"); }
    std::string Set(const std::string& name) const {
        return Output("_GeneratedCharacterSet" + name + ".txt");
    }
    bool SourceWritten() const { return fs::exists(folder_ / "GeneratedLanguageDictionary.cpp"); }
    // The import's error message; fails the test when the import succeeds.
    std::string ImportError(const std::string& table) {
        // Only std::runtime_error counts as a refused import; another exception type passes
        // through and fails the test.
        try {
            Import(table);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        ADD_FAILURE() << "expected the import to fail";
        return "";
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    TempFolder folder_;
};

TEST_F(TranslationImporterTest, CommittedOutputsAreWhatTheCommittedTableGives) {
    const fs::path committed = fs::path(ZELVIK_SOURCE_DIR) / "TranslationImporter";
    // Only the table is copied to the temporary folder. The committed outputs are read for
    // comparison and are not overwritten.
    Import(TempFolder::Read(committed / "CSV_Translations.tsv"));
    std::vector<std::string> outputs{"GeneratedLanguageDictionary.cpp"};
    for (const std::string& set : kSetNames) {
        outputs.push_back("_GeneratedCharacterSet" + set + ".txt");
    }
    for (const std::string& name : outputs) {
        EXPECT_EQ(Output(name), TempFolder::Read(committed / name))
            << name << " differs from a fresh import: run `zelvik translation-import` and commit";
    }
}

TEST_F(TranslationImporterTest, SourceLayoutOfOneTerm) {
    zk::LogCapture log;
    Import(Line("GO!", {"¡VE!", "开始！", "開始！", "GO !", "ゴー！", "LOS!", "GAAN!", "VÁ!",
                        "VIA!", "시작!", "МАРШ!"}));
    // Compared byte for byte, tabs and trailing spaces included, so a change to the writer's
    // layout has to be made here and in the committed source as well. The languages follow the
    // table's column order.
    const std::string expected =
        std::string(kBom) +
        "#include <string>\n"
        "#include <map>\n"
        "#include \"TranslationImporter/GeneratedLanguageDictionary.h\"\n"
        "#include \"Engine/Services/DeviceLanguage.h\"\n"
        "\n\n"
        "namespace GeneratedLanguageDictionary\n"
        "{\n"
        "\n"
        "\tconst TextTable GeneratedLcalizedTexts =\n"
        "\t{\n\n"
        "\t\t{ \"GO!\", \n"
        "\t\t\tLanguageTexts {\n"
        "\t\t\t\t{ zk::DeviceLanguage::Spanish, \"¡VE!\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::ChineseSimplified, \"开始！\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::ChineseTraditional, \"開始！\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::French, \"GO !\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::Japanese, \"ゴー！\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::German, \"LOS!\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::Dutch, \"GAAN!\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::Portuguese, \"VÁ!\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::Italian, \"VIA!\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::Korean, \"시작!\" }, \n"
        "\t\t\t\t{ zk::DeviceLanguage::Russian, \"МАРШ!\" }, \n"
        "\t\t\t}\n"
        "\t\t},\n"
        "\n\n"
        "\t};\n\n\n"
        "} // end class\n";
    EXPECT_EQ(Source(), expected);
    EXPECT_EQ(log.count(LogLevel::Info, kCodeDone), 1);
    EXPECT_EQ(log.count(LogLevel::Info, kSetsDone), 1);
}

TEST_F(TranslationImporterTest, LinesWithTheSameKeyIgnoringCaseMergeIntoTheFirstKey) {
    // The three ways a second line can meet the first: Spanish has text in both, Simplified
    // Chinese only in the first, Traditional Chinese only in the second. German has none and is
    // still written, as an empty text.
    Import(Line("Start", {"Empezar", "开始", "", "Commencer"}) +
           Line("START", {"EMPEZAR", "", "開始"}));
    const std::string source = Source();
    EXPECT_THAT(source, HasSubstr("\t\t{ \"Start\", \n"));
    EXPECT_THAT(source, Not(HasSubstr("\"START\"")));
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::Spanish, \"EMPEZAR\" }"))
        << "the later non-empty text wins";
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::ChineseSimplified, \"开始\" }"))
        << "an empty field keeps the earlier text";
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::ChineseTraditional, \"開始\" }"));
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::French, \"Commencer\" }"));
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::German, \"\" }"));
}

TEST_F(TranslationImporterTest, LinesThatDoNotFitAreSkippedWithAWarningForTheirFieldCount) {
    const std::string elevenFields = "Eleven|a|b|c|d|e|f|g|h|i|j\n";
    const std::string thirteenFields = "Thirteen|a|b|c|d|e|f|g|h|i|j|k|l\n";
    zk::LogCapture log;
    Import(elevenFields + thirteenFields + Line("   ", {"blank key"}) + "\n" + " \t\n" +
           "no bars at all\n" + Line("\"\"", {"a key of quotes only"}));
    EXPECT_FALSE(SourceWritten()) << "no line gave a term";
    const std::string table = (folder_ / "CSV_Translations.tsv").string();
    // The wording switches to the singular for a count of 1.
    const std::vector<std::string> warnings{
        "warning: " + table + ":1: has 11 fields, 12 are needed; the line is skipped",
        "warning: " + table + ":2: has 13 fields, 12 are needed; the line is skipped",
        "warning: " + table + ":6: has 1 field, 12 are needed; the line is skipped",
    };
    for (const std::string& warning : warnings) {
        EXPECT_EQ(log.count(LogLevel::Info, warning), 1) << warning;
    }
    EXPECT_EQ(log.count(LogLevel::Info, kCodeDone), 0);
    EXPECT_EQ(log.count(LogLevel::Info, kSetsDone), 1);
    // Three warnings and the message for the finished character sets make four log lines.
    EXPECT_EQ(log.lines().size(), warnings.size() + 1)
        << "blank lines and blank keys are skipped without a word";
    EXPECT_EQ(Set("Korean"), std::string(kBom) + kAscii + "한국어언")
        << "the sets still hold the built-in texts";
}

// Having no terms is not an error: the source file is left out, while the character sets are still
// written from ASCII and the built-in texts.
TEST_F(TranslationImporterTest, EmptyTableWritesOnlyTheCharacterSets) {
    Import("");
    EXPECT_FALSE(SourceWritten());
    EXPECT_EQ(Set("Russian"), std::string(kBom) + kAscii + "РУСКИЙЯЗЫ");
    EXPECT_EQ(Set("EnglishAndCatchAll"), std::string(kBom) + kAscii + "ÑÇÊ");
}

TEST_F(TranslationImporterTest, FieldsAreCleanedOfSpaceAndEnclosingQuotes) {
    // The quotes need not balance: two before and one after Movimientos all go, and so does the
    // lone one after Coups. The three rows also end in three different ways, CR LF, CR alone and
    // LF, and the leading byte order mark must not become part of the first key.
    Import(kBom + Line("  \"Moves\" \t", {" \"\"Movimientos\" ", "  ", " ", "Coups\""}, "\r\n") +
           Line("Say \"hi\" now", {"Di \"hola\" ya"}, "\r") + Line("Next", {"\"", "", " "}));
    const std::string source = Source();
    EXPECT_THAT(source, HasSubstr("\t\t{ \"Moves\", \n"));
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::Spanish, \"Movimientos\" }"));
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::French, \"Coups\" }"));
    EXPECT_THAT(source, HasSubstr("\t\t{ \"Say \\\"hi\\\" now\", \n"))
        << "inner quotes stay, written as escapes";
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::Spanish, \"Di \\\"hola\\\" ya\" }"));
    EXPECT_THAT(source, HasSubstr("\t\t{ \"Next\", \n")) << "a carriage return alone ends a line";
}

TEST_F(TranslationImporterTest, EscapesStayEscapesAndCapitalNInKeysBecomesALineBreak) {
    // The doubled backslashes are C++ escapes, so the table itself holds a backslash and a letter.
    // A capital N after the backslash is turned into a lower-case one in the key, giving the
    // generated source a line break.
    Import(Line("IN\\NTWO", {"EN\\nDOS"}) + Line("Tab\\there", {"back\\\\slash"}) +
           Line("raw\ttab", {"bell\a"}));
    const std::string source = Source();
    EXPECT_THAT(source, HasSubstr("\t\t{ \"IN\\nTWO\", \n"));
    EXPECT_THAT(source, HasSubstr("\"EN\\nDOS\""));
    EXPECT_THAT(source, HasSubstr("\t\t{ \"Tab\\there\", \n"));
    EXPECT_THAT(source, HasSubstr("\"back\\\\slash\""));
    EXPECT_THAT(source, HasSubstr("\t\t{ \"raw\\ttab\", \n"))
        << "a raw tab inside a field is written as an escape";
    // An octal escape ends after three digits, so text following it could not be read as part of
    // it, as can happen after a hexadecimal one.
    EXPECT_THAT(source, HasSubstr("\"bell\\007\""));
}

TEST_F(TranslationImporterTest, KeysThatBuildTheSameTextAreOneTerm) {
    // The first key spells the tab as an escape, the second holds a real tab and differs in case.
    // Both stand for the same key at run time, so they merge: the first spelling stays and the
    // second line adds its Chinese text.
    Import(Line("A\\tB", {"uno"}) + Line("a\tb", {"", "二"}));
    const std::string source = Source();
    EXPECT_THAT(source, Not(HasSubstr("\"a\\tb\"")))
        << "two entries with one key would stop the game as its table is built";
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::ChineseSimplified, \"二\" }"));
}

// Escapes outside the accepted ones are refused, and so is a closing backslash, which would escape
// the quote that ends the generated literal. The capital N is accepted in keys only, hence the
// error for field 2. Fields count from 1 with the key first, so the fourth text is field 5. The s
// suffix keeps the bytes after a NUL, which a plain literal would lose.
TEST_F(TranslationImporterTest, UnsafeFieldsStopTheImportNamingTheLine) {
    const struct {
        std::string badLine;
        std::string problem;
    } cases[] = {
        {Line("Hex", {"\\x41"}), "field 2: the backslash sequence \\x is none of"},
        {Line("Universal", {"", "", "", "\\u0041"}),
         "field 5: the backslash sequence \\u is none of"},
        {Line("Capital", {"\\N"}), "field 2: the backslash sequence \\N is none of"},
        {Line("Ends\\"), "field 1: a backslash ends the text"},
        {Line("Latin1", {"caf\xE9"}), "the line is not valid UTF-8"},
        {Line("Nul", {"cut\0short"s}), "field 2: the text holds a NUL byte"},
        {Line("Start\0A"s) + Line("Start\0B"s), "field 1: the text holds a NUL byte"},
    };
    for (const auto& c : cases) {
        const std::string error = ImportError(Line("Fine", {"bien"}) + "\n" + c.badLine);
        EXPECT_THAT(error, HasSubstr("CSV_Translations.tsv:3: ")) << error;
        EXPECT_THAT(error, HasSubstr(c.problem)) << error;
        // The valid first line must not reach the disk either: the whole table is checked before
        // the source is written.
        EXPECT_FALSE(SourceWritten()) << c.badLine;
    }
}

TEST_F(TranslationImporterTest, MissingTableStopsBeforeAnyFileIsWritten) {
    // Import would create the table, so the permit and the tool are set up by hand here.
    const TranslationImportPermit permit(folder_.path());
    TranslationImporterController tool;
    try {
        tool.Start();
        ADD_FAILURE() << "expected the import to fail";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("CSV_Translations.tsv")) << e.what();
    }
    EXPECT_TRUE(fs::is_empty(folder_.path()));
}

TEST_F(TranslationImporterTest, CharacterSetsListEachCharacterOnceInOrderOfFirstUse) {
    Import(Line("One", {"á", "", "", "é", "アイア", "ü", "ë", "õ", "ì"}) +
           Line("Two", {"á", "", "", "", "イウ!", "", "", "", "", "", "Ж"}));
    // From アイア and イウ! come ア, イ and ウ, once each; the exclamation mark is already in the ASCII
    // part. The built-in characters follow the table's.
    EXPECT_EQ(Set("Japanese"), std::string(kBom) + kAscii + "アイウ日本語言");
    // Column order would put Dutch before Portuguese and Italian and give áéüëõì.
    EXPECT_EQ(Set("EnglishAndCatchAll"), std::string(kBom) + kAscii + "áéüìõëÑÇÊ")
        << "Latin texts feed in the order Spanish, French, German, Italian, Portuguese, Dutch";
    EXPECT_EQ(Set("Russian"), std::string(kBom) + kAscii + "ЖРУСКИЙЯЗЫ");
    // Neither row has Simplified Chinese text, so only the built-in characters follow the ASCII
    // part.
    EXPECT_EQ(Set("ChineseSimplified"), std::string(kBom) + kAscii + "简体中文语言");
}

// Setting English or Swedish is ignored, as neither is one of the eleven. A text that is blank
// after trimming does not erase an earlier one, so Coups survives.
TEST_F(TranslationImporterTest, TermKeepsTheElevenLanguagesOnly) {
    Term term("  \"Moves\" ");
    EXPECT_EQ(term.EnglishTerm(), "Moves");
    term.SetTranslatedTermForLanguage(DeviceLanguage::English, "Moves!");
    term.SetTranslatedTermForLanguage(DeviceLanguage::Swedish, "Drag");
    term.SetTranslatedTermForLanguage(DeviceLanguage::French, " Coups ");
    term.SetTranslatedTermForLanguage(DeviceLanguage::French, "  ");
    EXPECT_EQ(term.GetTranslatedTerm(DeviceLanguage::English), "");
    EXPECT_EQ(term.GetTranslatedTerm(DeviceLanguage::Swedish), "");
    EXPECT_EQ(term.GetTranslatedTerm(DeviceLanguage::French), "Coups");
    // English is the key itself and needs no fields.
    EXPECT_EQ(term.TermStringForLanguage(DeviceLanguage::English, {}), "Moves");
    // The list is a table row, with the key at index 0 and Spanish at 1. Russian is the last
    // column, index 11, so a row of two fields gives an empty text instead of a read past its end.
    EXPECT_EQ(term.TermStringForLanguage(DeviceLanguage::Russian, {"Moves", "Movimientos"}), "");
    EXPECT_EQ(term.TermStringForLanguage(DeviceLanguage::Spanish, {"Moves", "Movimientos"}),
              "Movimientos");
}

}  // namespace
