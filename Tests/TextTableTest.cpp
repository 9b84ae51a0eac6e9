/*
 * Checks the case-blind key rule of the translation tables: InvariantCase::Upper decides which
 * keys are equal, and TextTable finds and refuses keys by that same notion.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TranslationImporter/InvariantCase.h"
#include "TranslationImporter/TextTable.h"

namespace {

using zk::DeviceLanguage;

// Letters are mapped one to one, whatever the locale: ß does not grow into SS, and İ stays apart
// from i. An invalid UTF-8 byte does not stop the letter after it from being compared.
TEST(TextTableTest, KeysCompareIgnoringCaseTheInvariantWay) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"level", "Level", true},
        {"GAME OVER", "game over", true},
        {"écran ÿ", "ÉCRAN Ÿ", true},
        {"уровень ё", "УРОВЕНЬ Ё", true},
        {"σς", "ΣΣ", true},
        {"ǆ", "Ǆ", true},
        {"ı", "I", true},
        {"ｓｔａｒｔ", "ＳＴＡＲＴ", true},
        {"i", "İ", false},
        {"straße", "STRASSE", false},
        {"GO", "GO!", false},
        {"\xFF"
         "a",
         "\xFF"
         "A",
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InvariantCase::Upper(c.a) == InvariantCase::Upper(c.b), c.equal)
            << "\"" << c.a << "\" and \"" << c.b << "\"";
    }
}

TEST(TextTableTest, FindsByAnyCaseKeepsOrderAndRefusesEqualKeys) {
    TextTable table{{"Level", {{DeviceLanguage::French, "Niveau"}}},
                    {"GO", {{DeviceLanguage::French, "ALLER !"}}}};
    // "GO!" is a different key from "GO", so it is accepted and takes the third place.
    table.Add("GO!", {{DeviceLanguage::French, "GO !"}});

    ASSERT_NE(table.Find("LEVEL"), nullptr);
    EXPECT_EQ(table.Find("LEVEL")->at(DeviceLanguage::French), "Niveau");
    EXPECT_EQ(table.Find("go")->at(DeviceLanguage::French), "ALLER !");
    EXPECT_EQ(table.Find("Lives"), nullptr);
    ASSERT_EQ(table.Entries().size(), 3u);
    EXPECT_EQ(table.Entries()[2].key, "GO!");

    EXPECT_THROW(table.Add("level", {}), std::invalid_argument);
    // The list constructor applies the same refusal as Add, here to two keys differing only in
    // case.
    EXPECT_THROW((TextTable{{"A", {}}, {"a", {}}}), std::invalid_argument);
    EXPECT_EQ(table.Entries().size(), 3u) << "a refused key adds nothing";
}

}  // namespace
