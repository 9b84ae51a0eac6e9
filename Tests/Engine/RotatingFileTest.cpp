/*
 * Checks an append-only file that moves itself aside when the next line would take it past its
 * size limit. The tests append short lines and compare the whole content of the current file and
 * of the one older file. Others start from a file whose last line is unfinished, or from something
 * at the path that is not a regular file. Append reports failure through its result, and error()
 * then holds the reason.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "Engine/Core/Files/RotatingFile.h"
#include "Tests/Engine/ChildProcess.h"
#include "Tests/Engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(RotatingFileTest, AFullFileBecomesDotOneAndAFreshOneBegins) {
    TempFolder folder;
    // Nothing in the test makes the folder "sub", so the rotating file has to see to it.
    zk::RotatingFile file(folder / "sub" / "events.jsonl", 8);
    // Joins both files with a bar so that one comparison covers them. An older file that does not
    // exist yet reads as empty text.
    const auto read = [&] {
        return TempFolder::Read(file.path()) + "|" + TempFolder::Read(file.rotatedPath());
    };
    ASSERT_TRUE(file.Append("one\n"));
    ASSERT_TRUE(file.Append("two\n"));
    EXPECT_EQ(read(), "one\ntwo\n|") << "8 bytes fit a limit of 8";
    // Four more bytes would make 12, over the limit of 8, so the full file moves aside before the
    // line is written.
    ASSERT_TRUE(file.Append("six\n"));
    EXPECT_EQ(read(), "six\n|one\ntwo\n");
    ASSERT_TRUE(file.Append("ten\n"));
    ASSERT_TRUE(file.Append("end\n"));
    EXPECT_EQ(read(), "end\n|six\nten\n") << "only one older file is kept";
    // The line alone is over the limit, yet it is neither cut nor refused: the 4 bytes already
    // there move aside and it gets a file to itself.
    ASSERT_TRUE(file.Append("a line longer than the limit\n"));
    EXPECT_EQ(read(), "a line longer than the limit\n|end\n") << "a long line is kept whole";
}

TEST(RotatingFileTest, ALineTornByACrashIsEndedBeforeTheNextOne) {
    TempFolder folder;
    const auto path = folder / "events.jsonl";
    TempFolder::Write(path, "{\"whole\":1}\n{\"torn");
    zk::RotatingFile file(path);
    // The file ends in the middle of a line, so this append puts a line end first. The one after
    // it finds a finished line and adds none.
    ASSERT_TRUE(file.Append("{\"next\":2}\n"));
    ASSERT_TRUE(file.Append("{\"last\":3}\n"));
    EXPECT_EQ(TempFolder::Read(path), "{\"whole\":1}\n{\"torn\n{\"next\":2}\n{\"last\":3}\n");
}

TEST(RotatingFileTest, AFileThatCannotBeWrittenReportsIt) {
    TempFolder folder;
    zk::RotatingFile file(folder.path());  // a folder cannot be appended to
    EXPECT_FALSE(file.Append("lost\n"));
}

// A pipe nobody reads once held the first append for ever; one that is read, and a link, had
// the lines written into what they lead to.
TEST(RotatingFileTest, APipeOrALinkAtTheNameIsRefusedWithoutWaiting) {
    TempFolder folder;
    const auto path = folder / "zelvik.log";
    const auto victim = folder / "victim";
    struct Case {
        const char* name;
        std::function<void()> place;
        bool readPipe;
        const char* reported;
    };
    const Case cases[] = {
        {"a pipe nobody reads", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, false,
         " is a pipe, not a regular file"},
        {"a pipe being read", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, true,
         " is a pipe, not a regular file"},
        {"a link to a file", [&] { fs::create_symlink(victim, path); }, false,
         " is a link, which is not followed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself, not the file it leads to. The victim is written anew for each
        // case, so no case sees what an earlier one did to it.
        fs::remove(path);
        TempFolder::Write(victim, "keep me\n");
        c.place();
        // Runs in a child process so that an append stuck on a pipe cannot hang the test program
        // itself.
        const nlohmann::json seen = RunInChild(
            [&] {
                // Opened without blocking, the reading end is ready at once though nobody writes
                // yet. With a reader present, opening the pipe for writing would succeed, so the
                // refusal must come from the kind of file.
                const int reader = c.readPipe ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
                zk::RotatingFile file(path);
                const bool appended = file.Append("line\n");
                char got[16];
                const bool piped = reader >= 0 && ::read(reader, got, sizeof got) > 0;
                return nlohmann::json{
                    {"appended", appended}, {"piped", piped}, {"error", file.error()}};
            },
            5);
        ASSERT_FALSE(seen.contains("failure")) << seen["failure"];
        EXPECT_FALSE(seen["appended"].get<bool>());
        EXPECT_FALSE(seen["piped"].get<bool>()) << "the line went into the pipe";
        EXPECT_EQ(seen["error"], path.string() + c.reported);
        EXPECT_EQ(TempFolder::Read(victim), "keep me\n");
    }
}

}  // namespace
