#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Tests/Engine/TempFolder.h"

namespace {

// Two runs of the program on one data folder, as a player quits and starts the game again.
class StartUpTest : public ::testing::Test {
protected:
    // A headless run, with the store and the scene dumped at its end.
    std::string Play(std::vector<std::string> extra, const char* seconds = "1") {
        std::vector<std::string> arguments{
            "zelvik",    "--headless", "--data-dir",   data.path().string(),
            "--seconds", seconds,      "--dump-store", "--dump-scene"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Application::Run(arguments, out, err), 0) << err.str();
        return out.str();
    }

    // The scene's name is the dump's one line without a tab.
    static std::string SceneOf(const std::string& dump) {
        std::istringstream in(dump);
        for (std::string line; std::getline(in, line);) {
            if (line.find('\t') == std::string::npos) return line;
        }
        return "";
    }
    // The value column of the key's store line; empty when the key is not stored.
    static std::string StoredIn(const std::string& dump, const std::string& key) {
        std::istringstream in(dump);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with(key + "\t"))
                return line.substr(line.find('\t', key.size() + 1) + 1);
        }
        return "";
    }

    int SignIns() const {
        const std::string log = TempFolder::Read(data / "zelvik.log");
        int count = 0;
        for (std::size_t at = log.find(kSignedIn); at != std::string::npos;
             at = log.find(kSignedIn, at + 1)) {
            ++count;
        }
        return count;
    }

    static constexpr const char* kSignedIn = "Android Authentication successful";
    TempFolder data;
};

// Whatever the last run left in "LevelNumber", the next one opens at the home screen, which
// signs the player in, and the progress stored is kept as it was.
TEST_F(StartUpTest, AfterQuittingOnTheLevelScreenOrMidBattleTheGameStartsAtHome) {
    const struct {
        const char* quit;
        std::vector<std::string> firstRun;
        const char* seconds;
        const char* quitScene;
    } cases[] = {
        {"on the level screen with 3 lives",
         {"--scene", "Level", "--set", "int:LevelNumber=3", "--set", "int:LifeNumber=3"},
         "1",
         "Level"},
        {"on the level screen with 0 lives",
         {"--scene", "Level", "--set", "int:LevelNumber=3", "--set", "int:LifeNumber=0"},
         "1",
         "Level"},
        // The built-in player clears wave 1 within the 4 s, so a checkpoint is stored.
        {"mid-battle",
         {"--scene", "Loading", "--set", "int:LevelNumber=1", "--set", "int:LifeNumber=5",
          "--autoplay"},
         "4",
         "Scene1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quit);
        std::filesystem::remove_all(data.path());
        std::vector<std::string> firstRun = c.firstRun;
        firstRun.insert(firstRun.end(), {"--set", "int:InitialLife=1"});
        const std::string quitting = Play(firstRun, c.seconds);
        ASSERT_EQ(SceneOf(quitting), c.quitScene);
        if (c.quitScene == std::string("Scene1")) {
            ASSERT_NE(StoredIn(quitting, "Checkpoint"), "") << "no checkpoint reached";
        }

        const std::string next = Play({});
        EXPECT_EQ(SceneOf(next), "Scene0");
        EXPECT_EQ(SignIns(), 1) << "the home screen signs the player in";
        for (const char* key : {"LevelNumber", "LifeNumber", "Checkpoint"}) {
            EXPECT_EQ(StoredIn(next, key), StoredIn(quitting, key)) << key;
        }
    }
}

}  // namespace
