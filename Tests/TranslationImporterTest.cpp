/*
 * Feeds small translation tables to the importer and compares the C++ dictionary, the character
 * sets, the log and the error messages it gives. Most tests go through the fixture: it writes the
 * table to a temporary folder, runs the tool there under a permit and reads the outputs back. The
 * expected strings are exact, so spacing, order and escapes are part of what is checked. Failing
 * imports must also leave the dictionary unwritten. One test compiles the quoted literals and runs
 * the result, and another works on a single term without any files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Tests/Engine/TempFolder.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/SourceStringLiteral.h"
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

// The UTF-8 byte order mark. It opens the generated source and the character sets, and a table may
// start with it too.
constexpr const char* kBom = "\xEF\xBB\xBF";
// The printable ASCII characters that open each character set checked here. The exclamation mark
// comes before the space, out of code order, and the sets are compared exactly, so this order
// matters.
constexpr const char* kAscii =
    "! "
    "\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
// An import that succeeds logs this line and the next once each.
constexpr const char* kCodeDone = "DONE SAVING TRANSLATIONS TO CODE FORMATTED FILE";
constexpr const char* kSetsDone = "DONE SAVING TRANSLATIONS TO CHARACTER SET ATLAS FILES";
const std::vector<std::string> kSetNames{"ChineseSimplified", "ChineseTraditional",
                                         "Japanese",          "Korean",
                                         "Russian",           "EnglishAndCatchAll"};

// A line of the table: the key and the eleven texts in column order, "" for the rest.
std::string Line(const std::string& key, const std::vector<std::string>& texts = {},
                 const std::string& ending = "\n") {
    std::string line = key;
    // The loop runs over the eleven columns however many texts are given, so the line has twelve
    // fields: Line("Key", {"a"}) is "Key|a" and ten more bars. A twelfth text would be dropped.
    for (std::size_t i = 0; i < 11; ++i) {
        line += "|" + (i < texts.size() ? texts[i] : std::string());
    }
    return line + ending;
}

std::string Hex(const std::string& bytes) {
    std::string hex;
    for (const char c : bytes) {
        std::array<char, 3> digits{};
        // The cast keeps a byte above 0x7f from being sign-extended: where char is signed, 0xC3
        // would print as ffffffc3 and be cut to "ff" by the three-byte buffer, which holds two
        // digits and the closing NUL.
        std::snprintf(digits.data(), digits.size(), "%02x", static_cast<unsigned char>(c));
        hex += digits.data();
    }
    return hex;
}

// What a command prints on its standard output.
std::string CommandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    std::array<char, 256> buffer{};
    // A line longer than 255 characters arrives in pieces, which the appending joins again.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    ::pclose(pipe);
    return output;
}

// Gives each test a fresh folder and run state. Import does the work; the readers then look in the
// same folder, so they must be called after it. A second Import in one test replaces the table but
// leaves the earlier outputs in place until the tool writes them again.
class TranslationImporterTest : public ::testing::Test {
protected:
    void Import(const std::string& table) {
        TempFolder::Write(folder_ / "CSV_Translations.tsv", table);
        // The permit names the folder to write and must be held until Start returns; without one
        // the tool writes nothing.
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
        try {
            Import(table);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        // Records the failure without stopping the test. The empty string returned next then fails
        // the caller's message checks as well.
        ADD_FAILURE() << "expected the import to fail";
        return "";
    }

    TempFolder folder_;
    // The tool reads the built-in table, as it stands at the start of a run.
    const zk::RunState run_;
};

TEST_F(TranslationImporterTest, CommittedOutputsAreWhatTheCommittedTableGives) {
    const fs::path committed = fs::path(ZELVIK_SOURCE_DIR) / "TranslationImporter";
    // The committed table is copied and imported in the temporary folder, so the committed files
    // are only read. The comparison is byte for byte: a change to the table or the importer that
    // alters an output fails here until the outputs are generated again.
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
    // The texts stand in column order: Spanish, Simplified Chinese, Traditional Chinese, French,
    // Japanese, German, Dutch, Portuguese, Italian, Korean, Russian.
    Import(Line("GO!", {"¡VE!", "开始！", "開始！", "GO !", "ゴー！", "LOS!", "GAAN!", "VÁ!",
                        "VIA!", "시작!", "МАРШ!"}));
    // The whole source is compared, down to the space after a comma at a line's end and the blank
    // lines.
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
    // Neither line gives a German text, yet the language keeps its entry, with an empty string.
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::German, \"\" }"));
}

TEST_F(TranslationImporterTest, LinesThatDoNotFitAreSkippedWithAWarningForTheirFieldCount) {
    const std::string elevenFields = "Eleven|a|b|c|d|e|f|g|h|i|j\n";
    const std::string thirteenFields = "Thirteen|a|b|c|d|e|f|g|h|i|j|k|l\n";
    zk::LogCapture log;
    Import(elevenFields + thirteenFields + Line("   ", {"blank key"}) + "\n" + " \t\n" +
           "no bars at all\n" + Line("\"\"", {"a key of quotes only"}) + Line("Kept", {"bien"}));
    const std::string table = (folder_ / "CSV_Translations.tsv").string();
    const std::vector<std::string> warnings{
        "warning: " + table + ":1: has 11 fields, 12 are needed; the line is skipped",
        "warning: " + table + ":2: has 13 fields, 12 are needed; the line is skipped",
        "warning: " + table + ":6: has 1 field, 12 are needed; the line is skipped",
    };
    for (const std::string& warning : warnings) {
        EXPECT_EQ(log.count(LogLevel::Info, warning), 1) << warning;
    }
    // The two extra lines are the messages of a finished import: 3 + 2 = 5.
    EXPECT_EQ(log.lines().size(), warnings.size() + 2)
        << "blank lines and blank keys are skipped without a word";
    const std::string source = Source();
    EXPECT_THAT(source, HasSubstr("\t\t{ \"Kept\", \n"));
    EXPECT_THAT(source, Not(HasSubstr("Eleven")));
    EXPECT_THAT(source, Not(HasSubstr("a key of quotes only")));
}

// An export in another format (tabs, commas) or an empty file must not rewrite the character
// sets from the built-in texts alone: the committed dictionary would lose its glyphs.
TEST_F(TranslationImporterTest, TableThatGivesNoTermWritesNothing) {
    // An empty file, a table parted by tabs, one parted by commas, and one with the right number
    // of fields whose key is empty once its quotes are removed.
    const std::vector<std::string> tables{
        "",
        "Start\tEmpezar\t开始\t開始\tCommencer\t開始\tStarten\tStarten\tIniciar\tAvvia\t시작\tСтарт"
        "\n",
        "Start,Empezar,开始,開始,Commencer,開始,Starten,Starten,Iniciar,Avvia,시작,Старт\r\n",
        Line("\"\"", {"only a key of quotes"}),
    };
    const std::string keptSet = "kept Japanese set";
    for (const std::string& table : tables) {
        // An old set is put in place first, so that the check can tell a file left alone from one
        // written anew.
        TempFolder::Write(folder_ / "_GeneratedCharacterSetJapanese.txt", keptSet);
        zk::LogCapture log;
        const std::string error = ImportError(table);
        EXPECT_THAT(error, HasSubstr("CSV_Translations.tsv: no line holds a term")) << table;
        EXPECT_THAT(error, HasSubstr("nothing written"));
        EXPECT_FALSE(SourceWritten());
        EXPECT_EQ(Set("Japanese"), keptSet) << table;
        EXPECT_EQ(log.count(LogLevel::Info, kSetsDone), 0);
    }
}

TEST_F(TranslationImporterTest, TableOverSixteenMegabytesIsRefusedBeforeAnyFileIsWritten) {
    const std::string line = Line("Key", {std::string(1000, 'a')});
    std::string table;
    // Each line takes 1015 bytes: 3 for the key, 11 bars, 1000 letters and the line end. The loop
    // stops after 16530 of them, at 16777950 bytes, 734 over the limit. The lines are well formed,
    // so the size alone is what gets the table refused.
    while (table.size() <= (std::size_t{16} << 20)) {
        table += line;
    }
    const std::string error = ImportError(table);
    EXPECT_THAT(error, HasSubstr("CSV_Translations.tsv: larger than 16777216 bytes")) << error;
    EXPECT_FALSE(SourceWritten());
}

TEST_F(TranslationImporterTest, FieldsAreCleanedOfSpaceAndEnclosingQuotes) {
    // The three lines end in CR LF, CR and LF, and each ending must part them. Quotes need not be
    // paired to be removed: two before Movimientos and one after it go, as does the single one
    // behind Coups.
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
    // The doubled backslashes are single ones in the table. A capital \N is turned into \n in a
    // key, while in a translated text it is refused as no escape.
    Import(Line("IN\\NTWO", {"EN\\nDOS"}) + Line("Tab\\there", {"back\\\\slash"}) +
           Line("raw\ttab", {"bell\a"}));
    const std::string source = Source();
    EXPECT_THAT(source, HasSubstr("\t\t{ \"IN\\nTWO\", \n"));
    EXPECT_THAT(source, HasSubstr("\"EN\\nDOS\""));
    EXPECT_THAT(source, HasSubstr("\t\t{ \"Tab\\there\", \n"));
    EXPECT_THAT(source, HasSubstr("\"back\\\\slash\""));
    EXPECT_THAT(source, HasSubstr("\t\t{ \"raw\\ttab\", \n"))
        << "a raw tab inside a field is written as an escape";
    // The raw bell character is written as three octal digits. An octal escape takes no more than
    // three, so a digit that follows in the text cannot become part of it.
    EXPECT_THAT(source, HasSubstr("\"bell\\007\""));
}

// The compiler is the judge of what a literal means: every escape the table keeps must build,
// warning-free, into the bytes the importer takes it for (the character sets are cut from them).
TEST_F(TranslationImporterTest, EveryCppEscapeIsKeptAndBuildsIntoTheTextItStandsFor) {
#ifndef ZELVIK_CXX_COMPILER
    GTEST_SKIP() << "no C++ compiler known to this build";
#else
    // These are spellings as the table holds them, with one backslash for each pair here. The last
    // but one tests where escapes end: \1234 is \123, the letter S, followed by a plain 4.
    const std::vector<std::string> texts{
        "no\\u00A0break", "\\r\\n\\t\\v\\f\\a\\b", "\\'\\?\\\"\\\\",  "\\x41\\x7e\\xC3\\xA9",
        "\\101\\60\\7",   "\\U0001F600 \\u00e9",   "\\x41\\tZ\\1234", "tab\there \"q\"",
    };
    std::string program = "#include <cstdio>\nconst char* const texts[] = {\n";
    for (const std::string& text : texts) {
        // Stops the test at once, because one bad literal would break the build of the whole
        // program.
        ASSERT_FALSE(SourceStringLiteral::ProblemIn(text)) << text;
        program += SourceStringLiteral::Quote(text) + ",\n";
    }
    // The program prints each literal's bytes in hexadecimal, one literal to a line, in the form
    // Hex gives. It stops at a NUL, so no text in the list may stand for one.
    program +=
        "};\nint main() { for (const char* t : texts) { for (; *t; ++t) std::printf(\"%02x\", "
        "(unsigned char)*t); std::printf(\"\\n\"); } }\n";
    TempFolder::Write(folder_ / "literals.cpp", program);
    const std::string build =
        "'" + std::string(ZELVIK_CXX_COMPILER) + "' -std=c++20 -Wall -Wextra -Werror -o '" +
        (folder_ / "literals").string() + "' '" + (folder_ / "literals.cpp").string() + "' 2>&1";
    // With -Werror a mere warning fails the build too. The test stops here then, as there would be
    // no program to run.
    ASSERT_EQ(std::system(build.c_str()), 0) << program;
    const std::string printed = CommandOutput("'" + (folder_ / "literals").string() + "'");
    std::string expected;
    for (const std::string& text : texts) {
        expected += Hex(SourceStringLiteral::Value(text)) + "\n";
    }
    EXPECT_EQ(printed, expected);
#endif
}

TEST_F(TranslationImporterTest, CharacterSetsTakeTheCharactersEscapesStandFor) {
    // The source keeps the escapes as spelled, while the sets take the characters: U+00A0 from the
    // Spanish text, ç from the two bytes of the French one and Ж from the Russian one. The letters
    // a, b and ! are already in the ASCII part. The characters after these, such as ÑÇÊ, stand in
    // no field here and come from the built-in texts.
    Import(Line("Space", {"a\\u00A0b", "", "", "\\xC3\\xA7!", "", "", "", "", "", "", "\\u0416"}));
    EXPECT_THAT(Source(), HasSubstr("{ zk::DeviceLanguage::Spanish, \"a\\u00A0b\" }"));
    EXPECT_EQ(Set("EnglishAndCatchAll"), std::string(kBom) + kAscii + "\u00A0çÑÇÊ");
    EXPECT_EQ(Set("Russian"), std::string(kBom) + kAscii + "ЖРУСКИЙЯЗЫ");
}

TEST_F(TranslationImporterTest, KeysThatBuildTheSameTextAreOneTerm) {
    // The first key spells the tab as an escape, the second holds a raw one. Both build into the
    // same text but for case, so the second line's Chinese text joins the first entry.
    Import(Line("A\\tB", {"uno"}) + Line("a\tb", {"", "二"}));
    const std::string source = Source();
    EXPECT_THAT(source, Not(HasSubstr("\"a\\tb\"")))
        << "two entries with one key would stop the game as its table is built";
    EXPECT_THAT(source, HasSubstr("{ zk::DeviceLanguage::ChineseSimplified, \"二\" }"));
}

TEST_F(TranslationImporterTest, UnsafeFieldsStopTheImportNamingTheLine) {
    // Fields are counted from 1 with the key as the first, so the fourth text is field 5. Bytes
    // are counted from 1 as well: U+202E after "abc" is at byte 4. Hexadecimal escapes take all
    // the digits that follow, which makes \x41B one value, 1051, too large for a byte. The s
    // suffix keeps the characters after a NUL, where a plain literal would end.
    const struct {
        std::string badLine;
        std::string problem;
    } cases[] = {
        {Line("Unknown", {"\\q"}), "field 2: the backslash sequence \\q is no C++ escape"},
        {Line("Capital", {"\\N"}), "field 2: the backslash sequence \\N is no C++ escape"},
        {Line("Ends\\"), "field 1: a backslash ends the text"},
        {Line("NoDigit", {"\\xg"}), "field 2: the backslash sequence \\x has no hexadecimal"},
        {Line("WideHex", {"\\x41B"}), "field 2: the backslash sequence \\x41B is out of a byte"},
        {Line("WideOctal", {"\\777"}), "field 2: the backslash sequence \\777 is out of a byte"},
        {Line("Short", {"", "", "", "\\u00e"}),
         "field 5: the universal character name \\u00e needs 4 hexadecimal digits"},
        {Line("Surrogate", {"\\uD800"}), "the universal character name \\uD800 names no"},
        {Line("Beyond", {"\\U00110000"}), "the universal character name \\U00110000 names no"},
        {Line("HalfUtf8", {"caf\\xE9"}), "field 2: the text's escapes make malformed UTF-8"},
        {Line("NulEscape", {"cut\\0short"}), "field 2: the text holds a NUL byte"},
        {Line("Override", {"abc\u202Edef"}),
         "field 2: the text holds the bidirectional control character U+202E at byte 4"},
        {Line("OverrideName", {"\\u2066x"}), "the bidirectional control character U+2066"},
        {Line("Latin1", {"caf\xE9"}), "the line is not valid UTF-8"},
        {Line("Nul", {"cut\0short"s}), "field 2: the text holds a NUL byte"},
        {Line("Start\0A"s) + Line("Start\0B"s), "field 1: the text holds a NUL byte"},
    };
    for (const auto& c : cases) {
        // A good line and a blank one go first, so the bad line is number 3. The good line alone
        // would give a source file; that none is written shows that one bad field stops the whole
        // import.
        const std::string error = ImportError(Line("Fine", {"bien"}) + "\n" + c.badLine);
        EXPECT_THAT(error, HasSubstr("CSV_Translations.tsv:3: ")) << error;
        EXPECT_THAT(error, HasSubstr(c.problem)) << error;
        EXPECT_FALSE(SourceWritten()) << c.badLine;
    }
}

TEST_F(TranslationImporterTest, MissingTableStopsBeforeAnyFileIsWritten) {
    // The permit and the tool are set up by hand because Import would write the table that has to
    // be missing here.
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
    // The first line gives, in column order, ë for Dutch, õ for Portuguese and ì for Italian, but
    // the set must list them as ì, õ, ë. In Japanese, "アイア" and then "イウ!" leave アイウ, as repeats
    // and ASCII characters are not added again.
    Import(Line("One", {"á", "", "", "é", "アイア", "ü", "ë", "õ", "ì"}) +
           Line("Two", {"á", "", "", "", "イウ!", "", "", "", "", "", "Ж"}));
    EXPECT_EQ(Set("Japanese"), std::string(kBom) + kAscii + "アイウ日本語言");
    EXPECT_EQ(Set("EnglishAndCatchAll"), std::string(kBom) + kAscii + "áéüìõëÑÇÊ")
        << "Latin texts feed in the order Spanish, French, German, Italian, Portuguese, Dutch";
    EXPECT_EQ(Set("Russian"), std::string(kBom) + kAscii + "ЖРУСКИЙЯЗЫ");
    // The table has no Simplified Chinese text, so what follows the ASCII part comes from the
    // built-in texts alone.
    EXPECT_EQ(Set("ChineseSimplified"), std::string(kBom) + kAscii + "简体中文语言");
}

TEST_F(TranslationImporterTest, TermKeepsTheElevenLanguagesOnly) {
    Term term("  \"Moves\" ");
    EXPECT_EQ(term.EnglishTerm(), "Moves");
    // English is the key itself and Swedish has no column, so neither text is kept and both read
    // back as empty.
    term.SetTranslatedTermForLanguage(DeviceLanguage::English, "Moves!");
    term.SetTranslatedTermForLanguage(DeviceLanguage::Swedish, "Drag");
    term.SetTranslatedTermForLanguage(DeviceLanguage::French, " Coups ");
    // A text that is blank once cleaned does not erase the one set before it.
    term.SetTranslatedTermForLanguage(DeviceLanguage::French, "  ");
    EXPECT_EQ(term.GetTranslatedTerm(DeviceLanguage::English), "");
    EXPECT_EQ(term.GetTranslatedTerm(DeviceLanguage::Swedish), "");
    EXPECT_EQ(term.GetTranslatedTerm(DeviceLanguage::French), "Coups");
    EXPECT_EQ(term.TermStringForLanguage(DeviceLanguage::English, {}), "Moves");
    // The list holds a table line's fields, key first. Spanish is the first column and reads index
    // 1; Russian is the eleventh, past the end of a list of two, and gives an empty text. English
    // needs no list, as it returns the key.
    EXPECT_EQ(term.TermStringForLanguage(DeviceLanguage::Russian, {"Moves", "Movimientos"}), "");
    EXPECT_EQ(term.TermStringForLanguage(DeviceLanguage::Spanish, {"Moves", "Movimientos"}),
              "Movimientos");
}

}  // namespace
