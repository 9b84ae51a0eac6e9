/*
 * Checks when the translation import may write and what it leaves behind. Two tests run the
 * command on a temporary folder and compare its exit status with the files there: 0 for an import
 * done, 1 for one that failed, 2 for bad arguments. The other two load a scene and run a frame
 * without the command, and expect no dictionary to be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "App/TranslationImportCommand.h"
#include "Engine/Core/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Tests/Engine/TempFolder.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/TranslationImportPermit.h"

namespace {

namespace fs = std::filesystem;

TEST(TranslationImportCommandTest, ImportsTheGivenFolderThroughItsWorkingScene) {
    TempFolder folder;
    // Eleven bars make the twelve fields a line needs: the key, the Spanish text and ten empty
    // ones.
    TempFolder::Write(folder / "CSV_Translations.tsv", "Moves|Movimientos||||||||||\n");
    EXPECT_EQ(RunTranslationImportCommand({folder.path().string()}), 0);
    EXPECT_TRUE(fs::exists(folder / "GeneratedLanguageDictionary.cpp"));
    EXPECT_TRUE(fs::exists(folder / "_GeneratedCharacterSetEnglishAndCatchAll.txt"));
}

TEST(TranslationImportCommandTest, FailedImportAndBadArgumentsGiveTheirExitStatus) {
    TempFolder empty;
    EXPECT_EQ(RunTranslationImportCommand({empty.path().string()}), 1) << "no table to read";
    EXPECT_TRUE(fs::is_empty(empty.path()));
    // Tabs do not part fields, so this line counts as a single field and gives no term.
    TempFolder::Write(empty / "CSV_Translations.tsv", "Moves\tMovimientos\t\t\t\t\t\t\t\t\t\t\n");
    EXPECT_EQ(RunTranslationImportCommand({empty.path().string()}), 1) << "no term in the table";
    EXPECT_EQ(std::distance(fs::directory_iterator(empty.path()), fs::directory_iterator()), 1)
        << "only the table is there";
    EXPECT_EQ(RunTranslationImportCommand({"a", "b"}), 2);
    EXPECT_EQ(RunTranslationImportCommand({"--force"}), 2);
}

TEST(TranslationImportCommandTest, TheToolInASceneOpenedAnyOtherWayWritesNothingAndSaysWhy) {
    const fs::path committed =
        TranslationImportPermit::ProjectFolder() / "GeneratedLanguageDictionary.cpp";
    // This is the project's real file, not a temporary one, so its write time is what shows that
    // it was left alone.
    const auto before = fs::last_write_time(committed);
    zk::LogCapture log;
    zk::Engine engine;
    engine.LoadSceneNow("TranslationImport");
    engine.Frame(0.0f);
    EXPECT_EQ(log.count(zk::LogLevel::Error,
                        "translation import: only `zelvik translation-import` may write the "
                        "translation files; nothing written"),
              1);
    EXPECT_TRUE(fs::last_write_time(committed) == before) << "the committed source was rewritten";
}

TEST(TranslationImportCommandTest, ASceneCannotChooseTheFolderTheToolWrites) {
    TempFolder folder;
    TempFolder::Write(folder / "CSV_Translations.tsv", "Moves|Movimientos||||||||||\n");
    fs::create_directories(folder / "Scenes");
    TempFolder::Write(folder / "Scenes/Tool.json",
                      R"({"objects": [{"name": "Tool", "components": [{"type": )"
                      R"("TranslationImporterController", "translationsFolder": ")" +
                          folder.path().string() + R"("}]}]})");
    // Lets the engine find Scenes/Tool.json in the temporary folder.
    zk::Assets::SetOverrideDir(folder.path());
    // Stays as it is when nothing is thrown, so the search for the message below then fails.
    std::string error = "no error";
    try {
        zk::Engine engine;
        engine.LoadSceneNow("Tool");
        engine.Frame(0.0f);
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    // The override outlives the engine, so it is cleared before the checks to keep it from later
    // tests.
    zk::Assets::ClearOverrideDir();
    EXPECT_NE(error.find("unknown field \"translationsFolder\""), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(folder / "GeneratedLanguageDictionary.cpp"));
}

}  // namespace
