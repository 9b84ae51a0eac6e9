#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Assets.h"
#include "Engine/Platform/DataFolderLock.h"
#include "Tests/CliLayoutDump.h"
#include "Tests/Engine/ChildProcess.h"
#include "Tests/Engine/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Starts the real zelvik program headless on the test assets and waits for it.
class ZelvikProcessTest : public ::testing::Test {
protected:
    // `limit`, when given, is a `ulimit` option the program runs under ("-n 4").
    Outcome Run(std::vector<std::string> args, const std::string& limit = "") {
        args.insert(args.begin(), {"--headless", "--data-dir", data.string(), "--assets",
                                   ZELVIK_SOURCE_DIR "/Tests/data/Assets"});
        return Spawn(std::move(args), limit);
    }

    // The program with `args` alone, in this process's environment with `settings` added.
    Outcome Spawn(std::vector<std::string> args, const std::string& limit = "",
                  const std::vector<std::string>& settings = {}) {
        args.insert(args.begin(), ZELVIK_BINARY);
        if (!limit.empty()) {
            args.insert(args.begin(),
                        {"/bin/sh", "-c", "ulimit " + limit + " && exec \"$0\" \"$@\""});
        }
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment(settings);
        for (char** setting = environ; *setting; ++setting) environment.emplace_back(*setting);
        std::vector<char*> envp;
        for (std::string& setting : environment) envp.push_back(setting.data());
        envp.push_back(nullptr);
        const fs::path outFile = folder / "stdout";
        const fs::path errFile = folder / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // Descriptors the test runner left open would count against a `ulimit -n`.
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        pid_t child = 0;
        const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Outcome outcome;
        if (error != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return outcome;
        }
        int status = 0;
        waitpid(child, &status, 0);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome.out = TempFolder::Read(outFile);
        outcome.err = TempFolder::Read(errFile);
        return outcome;
    }

    // Names in the data folder with their bytes, the log left out.
    std::map<std::string, std::string> DataFiles() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            if (name != "zelvik.log" && name != zk::DataFolderLock::kFileName)
                found[name] = TempFolder::Read(entry.path());
        }
        return found;
    }

    TempFolder folder;
    fs::path data = folder / "data";
};

TEST_F(ZelvikProcessTest, DumpSceneListsTheSceneAfterTheRun) {
    const Outcome o = Run({"--scene", "CliLayout", "--seconds", "0.5", "--dump-scene"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, kCliLayoutDump);
}

TEST_F(ZelvikProcessTest, StoredValuesSurviveARestart) {
    const Outcome first = Run({"--scene", "CliLayout", "--seconds", "0.1", "--set",
                               "int:LifeNumber=4", "--set", "text:GameState=GAMEOVER"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "");
    const Outcome second = Run({"--scene", "CliLayout", "--seconds", "0.1", "--dump-store"});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "GameState\ttext\tGAMEOVER\nLifeNumber\tint\t4\n");
}

TEST_F(ZelvikProcessTest, DamagedStoreIsReportedKeptAsideAndTheLastGoodCopyUsed) {
    ASSERT_EQ(Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:LifeNumber=4"}).status,
              0);
    // The second write keeps the first as the backup.
    ASSERT_EQ(Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:Extra=1"}).status, 0);
    TempFolder::Write(data / "prefs.json", "{\"zelvik-store\": 1, \"entries\": {");

    const Outcome o = Run({"--scene", "CliLayout", "--seconds", "0", "--dump-store"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "LifeNumber\tint\t4\n");
    EXPECT_NE(o.err.find("error: "), std::string::npos) << "the damage was not reported: " << o.err;
    EXPECT_NE(o.err.find("prefs.json"), std::string::npos) << o.err;
    int damaged = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().starts_with("prefs.json.damaged-")) {
            ++damaged;
            EXPECT_EQ(TempFolder::Read(entry.path()), "{\"zelvik-store\": 1, \"entries\": {");
        }
    }
    EXPECT_EQ(damaged, 1) << "expected the damaged file kept aside once, got " << damaged;
}

TEST_F(ZelvikProcessTest, BadCommandLinesExitWithTwo) {
    for (const char* flag : {"--seconds=soon", "--nonsense"}) {
        const Outcome o = Run({flag});
        EXPECT_EQ(o.status, 2) << "for " << flag;
        EXPECT_NE(o.err.find("usage: zelvik"), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(ZelvikProcessTest, ASecondCopyOnTheSameDataFolderSaysSoAndExitsWithOne) {
    fs::create_directories(data);
    const zk::DataFolderLock firstCopy(data);
    ASSERT_TRUE(firstCopy.held()) << firstCopy.problem();
    const Outcome o = Run({"--seconds", "1"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err,
              "zelvik: the game is already running with the data folder '" + data.string() + "'\n");
    EXPECT_FALSE(fs::exists(data / "prefs.json"));
}

TEST_F(ZelvikProcessTest, MissingSceneExitsWithOneAndAMessage) {
    const Outcome o = Run({"--scene", "NoSuchScene", "--seconds", "1"});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("NoSuchScene"), std::string::npos) << o.err;
}

TEST_F(ZelvikProcessTest, FilesThatCannotBeOpenedAreLeftAsTheyWere) {
    if (kSanitizersNeedDescriptors) {
        GTEST_SKIP() << "a sanitized program cannot start under `ulimit -n 4`: its checks need "
                        "descriptors of their own";
    }
    ASSERT_EQ(Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:LifeNumber=4"}).status,
              0);
    ASSERT_EQ(Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:Extra=1"}).status, 0);
    TempFolder::Write(
        data / "leaderboards.json",
        R"({"zelvik-leaderboards": 1, "leaderboards": {"zelvik.planet2": {"best": 5, )"
        R"("reports": [{"score": 5, "utc": "2026-12-01T10:00:00Z"}]}}})");
    const auto before = DataFiles();
    ASSERT_EQ(before.size(), 3u);

    // The data folder's lock takes the fourth descriptor: no data file can be opened after it.
    const Outcome o = Run({"--scene", "CliLayout", "--seconds", "0"}, "-n 4");

    EXPECT_EQ(DataFiles(), before) << "expected the three files untouched; stderr:\n" << o.err;
    for (const char* name : {"prefs.json", "leaderboards.json"}) {
        EXPECT_NE(o.err.find(std::string(name) + " cannot be read (cannot open "),
                  std::string::npos)
            << name << ": " << o.err;
    }
    EXPECT_NE(o.err.find("Too many open files"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("progress is not being saved"), std::string::npos) << o.err;
}

TEST_F(ZelvikProcessTest, QuitThatCannotSaveExitsWithOneNamingTheFile) {
    // The store's temporary file cannot be made over a folder, even by root.
    fs::create_directories(data / "prefs.json.tmp" / "x");
    const Outcome o = Run({"--scene", "CliLayout", "--seconds", "0", "--set", "int:LifeNumber=4"});
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_NE(o.err.find("progress not saved: " + (data / "prefs.json").string()),
              std::string::npos)
        << o.err;
}

TEST_F(ZelvikProcessTest, FileSizeLimitFailsTheStoreWriteInsteadOfKillingTheGame) {
    // dash counts `ulimit -f` in blocks of 512 bytes: 4 KB, less than the store's one text.
    const Outcome o = Run(
        {"--scene", "CliLayout", "--seconds", "0", "--set", "text:Long=" + std::string(6000, 'x')},
        "-f 8");
    EXPECT_EQ(o.status, 1) << "expected 1 (not saved), got " << o.status << " (153: SIGXFSZ)\n"
                           << o.err;
    EXPECT_NE(o.err.find("File too large"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("progress not saved"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(data / "prefs.json")) << "a cut-short store file was left";
}

// 16-bit samples, as the mixer sends them and the game's clips hold them, from `offset` on.
std::vector<std::int16_t> Samples(const std::string& bytes, std::size_t offset) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = offset; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        samples.push_back(static_cast<std::int16_t>(low | high << 8));
    }
    return samples;
}

// A fresh start opens the home screen, whose music player starts before the sound card is open;
// the theme sounds from the first moments. SDL's disk driver keeps what the mixer sends.
TEST_F(ZelvikProcessTest, TheFirstHomeScreenPlaysTheMenuTheme) {
    const auto themeFile = zk::Assets::Find("Audio/Music/Menu.wav");
    ASSERT_TRUE(themeFile) << "the build makes the music";
    const std::string wav = TempFolder::Read(*themeFile);
    const std::size_t chunk = wav.find("data");
    ASSERT_NE(chunk, std::string::npos);
    const std::vector<std::int16_t> theme = Samples(wav, chunk + 8);
    const fs::path recording = folder / "sound.raw";
    const Outcome o = Spawn({"--data-dir", data.string(), "--seconds", "2"}, "",
                            {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=disk",
                             "SDL_DISKAUDIOFILE=" + recording.string()});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::int16_t> heard = Samples(TempFolder::Read(recording), 0);
    constexpr std::size_t kSecond = 22050;
    const auto first = std::find_if(heard.begin(), heard.end(), [](auto s) { return s != 0; });
    ASSERT_LT(first - heard.begin(), static_cast<std::ptrdiff_t>(kSecond / 2))
        << "silent for half a second or more";
    ASSERT_GE(heard.end() - first, static_cast<std::ptrdiff_t>(kSecond)) << "a second heard";
    EXPECT_TRUE(std::equal(first, first + kSecond, theme.begin()))
        << "the first second heard is the theme's first second, sample for sample";
}

}  // namespace
