#include <gtest/gtest.h>

#include <filesystem>

#include "App/TranslationImportCommand.h"
#include "TempFolder.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/GeneratedLanguageDictionary.h"

namespace {

namespace fs = std::filesystem;

TEST(TranslationImportCommandTest, ImportsTheGivenFolderThroughItsWorkingScene) {
    GameLanguage::StartRun(&GeneratedLanguageDictionary::GeneratedLcalizedTexts);
    TempFolder folder;
    TempFolder::Write(folder / "CSV_Translations.tsv", "Moves|Movimientos||||||||||\n");
    EXPECT_EQ(RunTranslationImportCommand({folder.path().string()}), 0);
    EXPECT_TRUE(fs::exists(folder / "GeneratedLanguageDictionary.cpp"));
    EXPECT_TRUE(fs::exists(folder / "_GeneratedCharacterSetEnglishAndCatchAll.txt"));
}

TEST(TranslationImportCommandTest, FailedImportAndBadArgumentsGiveTheirExitStatus) {
    TempFolder empty;
    EXPECT_EQ(RunTranslationImportCommand({empty.path().string()}), 1) << "no table to read";
    EXPECT_TRUE(fs::is_empty(empty.path()));
    EXPECT_EQ(RunTranslationImportCommand({"a", "b"}), 2);
    EXPECT_EQ(RunTranslationImportCommand({"--force"}), 2);
}

}  // namespace
