/*
 * Checks who may hold a data folder when several copies of the game want it. A hold lasts as long
 * as its DataFolderLock object, so the tests keep one lock alive in a local and try a second on
 * the same folder, directly or through Application::Run. A refused lock still constructs: it
 * answers false from held() and gives its reason in problem(). Each TempFolder is declared before
 * the locks on it, so the locks let go before the folder object is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Engine/Platform/DataFolderLock.h"
#include "Tests/Engine/ChildProcess.h"
#include "Tests/Engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The wording shared by problem(), the error stream and the log, kept here so the three are
// compared with the same text.
std::string AlreadyRunning(const fs::path& folder) {
    return "the game is already running with the data folder '" + folder.string() + "'";
}

TEST(DataFolderLockTest, OneCopyHoldsTheFolderUntilItLetsGo) {
    TempFolder folder;
    // Held in an optional so that reset() can end this lock in mid-test, while the refused second
    // one is still alive.
    std::optional<zk::DataFolderLock> first(folder.path());
    ASSERT_TRUE(first->held()) << first->problem();
    const zk::DataFolderLock second(folder.path());
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.problem(), AlreadyRunning(folder.path()));
    first.reset();
    const zk::DataFolderLock third(folder.path());
    EXPECT_TRUE(third.held()) << third.problem();
}

// The folder is what is locked: nothing removed from it lets a second copy in, and a folder the
// game may not write to can be locked all the same.
TEST(DataFolderLockTest, NeitherAFileRemovedNorAFolderWithoutWriteAccessChangesWhoHoldsIt) {
    TempFolder folder;
    const zk::DataFolderLock running(folder.path());
    ASSERT_TRUE(running.held()) << running.problem();
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
    const zk::DataFolderLock second(folder.path());
    EXPECT_FALSE(second.held()) << "a second copy got in after the folder was emptied";

    const fs::path readOnly = folder / "read-only";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    // Root passes permission checks whatever the mode bits say, so the lock is tried after giving
    // root up. That happens in a child so that this process keeps its rights; the result comes
    // back as JSON.
    const nlohmann::json seen = RunInChild([&] {
        GiveUpRoot();
        const zk::DataFolderLock lock(readOnly);
        return nlohmann::json{{"held", lock.held()}, {"problem", lock.problem()}};
    });
    ASSERT_FALSE(seen.contains("failure")) << seen["failure"];
    EXPECT_TRUE(seen["held"].get<bool>()) << seen["problem"];
}

TEST(DataFolderLockTest, ASecondCopyExitsWithOneLeavingOnlyALogLine) {
    TempFolder folder;
    const zk::DataFolderLock running(folder.path());
    ASSERT_TRUE(running.held()) << running.problem();
    using Args = std::vector<std::string>;
    const Args base{"zelvik", "--data-dir", folder.path().string(), "--seconds",
                    "1",      "--set",      "int:LifeNumber=1"};
    // The refusal must be the same with and without --headless, down to the exit code and the
    // single line on the error stream.
    for (const Args& mode : {Args{"--headless"}, Args{}}) {
        Args arguments = base;
        arguments.insert(arguments.end(), mode.begin(), mode.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Application::Run(arguments, out, err), 1) << err.str();
        EXPECT_EQ(err.str(), "zelvik: " + AlreadyRunning(folder.path()) + "\n");
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            files.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(files, std::vector<std::string>{"zelvik.log"})
            << "expected only the log in the data folder, got " << files.size() << " files";
        // Started from a desktop menu, the copy has no terminal: the log says why it stopped.
        EXPECT_EQ(TempFolder::Read(folder / "zelvik.log"),
                  "error: " + AlreadyRunning(folder.path()) + "\n");
        // The log is compared as a whole file, so the first pass's line must be gone before the
        // second pass writes its own.
        fs::remove(folder / "zelvik.log");
    }
}

}  // namespace
