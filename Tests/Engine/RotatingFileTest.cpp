/*
 * Checks a log file that is moved aside when the next line would take it past its size limit, with
 * lines kept whole and failed writes reported by the return value.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/RotatingFile.h"
#include "Tests/Engine/TempFolder.h"

namespace {

TEST(RotatingFileTest, AFullFileBecomesDotOneAndAFreshOneBegins) {
    TempFolder folder;
    // The folder "sub" does not exist yet, so the first Append has to create it.
    zk::RotatingFile file(folder / "sub" / "events.jsonl", 8);
    const auto read = [&] {
        return TempFolder::Read(file.path()) + "|" + TempFolder::Read(file.rotatedPath());
    };
    ASSERT_TRUE(file.Append("one\n"));
    ASSERT_TRUE(file.Append("two\n"));
    EXPECT_EQ(read(), "one\ntwo\n|") << "8 bytes fit a limit of 8";
    // 8 bytes are in the file and 4 more would make 12, so the full file is moved aside before
    // this line is written.
    ASSERT_TRUE(file.Append("six\n"));
    EXPECT_EQ(read(), "six\n|one\ntwo\n");
    ASSERT_TRUE(file.Append("ten\n"));
    ASSERT_TRUE(file.Append("end\n"));
    EXPECT_EQ(read(), "end\n|six\nten\n") << "only one older file is kept";
    ASSERT_TRUE(file.Append("a line longer than the limit\n"));
    EXPECT_EQ(read(), "a line longer than the limit\n|end\n") << "a long line is kept whole";
}

TEST(RotatingFileTest, ALineTornByACrashIsEndedBeforeTheNextOne) {
    TempFolder folder;
    const auto path = folder / "events.jsonl";
    // The last line has no newline. One is added before the first append only; otherwise the torn
    // text and the new line would run together.
    TempFolder::Write(path, "{\"whole\":1}\n{\"torn");
    zk::RotatingFile file(path);
    ASSERT_TRUE(file.Append("{\"next\":2}\n"));
    ASSERT_TRUE(file.Append("{\"last\":3}\n"));
    EXPECT_EQ(TempFolder::Read(path), "{\"whole\":1}\n{\"torn\n{\"next\":2}\n{\"last\":3}\n");
}

TEST(RotatingFileTest, AFileThatCannotBeWrittenReportsIt) {
    TempFolder folder;
    zk::RotatingFile file(folder.path());  // a folder cannot be appended to
    EXPECT_FALSE(file.Append("lost\n"));
}

}  // namespace
