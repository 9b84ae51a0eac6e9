/*
 * Checks what the log records and what it writes to disk. LogCapture shows the lines as the
 * program logged them, while the file tests read the bytes back from a temporary folder, where
 * errors carry a mark and a full or failing file changes where lines go. The log is static state
 * shared by the tests, so the fixture puts it back after each one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Tests/Engine/ChildProcess.h"
#include "Tests/Engine/TempFolder.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { zk::Log::SetEcho(false); }
    // Runs after a failed ASSERT too, so a file left open by one test does not receive the next
    // one's lines.
    void TearDown() override {
        zk::Log::CloseFile();
        zk::Log::SetEcho(true);
    }
};

TEST_F(LogTest, CaptureRecordsLevelsAndExactText) {
    zk::LogCapture capture;
    zk::Log::Info("Multiple instances!");
    zk::Log::Error("Multiple instances!");
    zk::Log::Error("Multiple instances!");
    zk::Log::Info("tab\there");

    ASSERT_EQ(capture.lines().size(), 4u);
    EXPECT_EQ(capture.count(zk::LogLevel::Info, "Multiple instances!"), 1);
    EXPECT_EQ(capture.count(zk::LogLevel::Error, "Multiple instances!"), 2);
    EXPECT_TRUE(capture.contains(zk::LogLevel::Info, "tab\there"));
    EXPECT_FALSE(capture.contains(zk::LogLevel::Info, "Multiple instances"))
        << "a prefix of a line must not count as a match";
    EXPECT_FALSE(capture.contains(zk::LogLevel::Error, "tab\there"));
}

TEST_F(LogTest, InnermostCaptureRecordsAndOuterResumesAfterIt) {
    zk::LogCapture outer;
    zk::Log::Info("first");
    {
        zk::LogCapture inner;
        zk::Log::Info("second");
        ASSERT_EQ(inner.lines().size(), 1u);
        EXPECT_EQ(inner.lines()[0].text, "second");
    }
    zk::Log::Info("third");

    ASSERT_EQ(outer.lines().size(), 2u);
    EXPECT_EQ(outer.lines()[0].text, "first");
    EXPECT_EQ(outer.lines()[1].text, "third");
}

TEST_F(LogTest, FileGetsMarkedLinesAppendedInCreatedFolder) {
    TempFolder folder;
    const auto file = folder / "nested" / "zelvik.log";

    zk::Log::OpenFile(file);
    zk::Log::Info("one");
    zk::Log::CloseFile();
    // Opening the same path a second time must keep "one" and write after it.
    zk::Log::OpenFile(file);
    zk::Log::Error("two");
    zk::Log::CloseFile();
    zk::Log::Info("not written");

    EXPECT_EQ(TempFolder::Read(file), "one\nerror: two\n");
}

TEST_F(LogTest, ALongLineKeepsItsStartInWholeCharactersAndSaysHowMuchIsLeftOut) {
    TempFolder folder;
    const auto file = folder / "zelvik.log";
    zk::Log::OpenFile(file);
    zk::LogCapture capture;
    // "é" takes bytes 4095 and 4096: the cut falls inside it, so it goes whole.
    const std::string start(zk::Log::kMaxLineBytes - 1, 'a');
    // The limit leaves 4095 bytes of 'a'. The two bytes of the split character and the 1,000,000
    // of 'b' are left out, which makes the 1,000,002 in the expected note.
    zk::Log::Error(start + "\xC3\xA9" + std::string(1'000'000, 'b'));

    const std::string kept = start + " [1000002 more bytes left out]";
    ASSERT_EQ(capture.lines().size(), 1u);
    const std::string& line = capture.lines()[0].text;
    // The size is asserted first, so a line that was not cut fails here without printing a
    // megabyte of text.
    ASSERT_EQ(line.size(), kept.size()) << "expected " << kept.size() << " bytes kept";
    EXPECT_EQ(line, kept);
    EXPECT_EQ(TempFolder::Read(file), "error: " + kept + "\n");
}

TEST_F(LogTest, AFullLogFileMovesToDotOne) {
    TempFolder folder;
    const auto file = folder / "zelvik.log";
    TempFolder::Write(file, "before a crash, torn");
    // The torn line is 20 bytes and gets the newline it lacks, 21; the first line adds 17 and
    // makes 38, still within 40. The second needs 18 more, 56 in all, so the old file moves away
    // before it is written.
    zk::Log::OpenFile(file, 40);
    zk::Log::Info("first line after");
    zk::Log::Info("second line after");

    EXPECT_EQ(TempFolder::Read(folder / "zelvik.log.1"),
              "before a crash, torn\nfirst line after\n");
    EXPECT_EQ(TempFolder::Read(file), "second line after\n");
}

// A log file swapped for a pipe during the run fails every line after: that is said once, and
// said again once the file can be written.
TEST_F(LogTest, ALogFileThatFailsIsSaidOnceUntilItCanBeWrittenAgain) {
    TempFolder folder;
    const auto file = folder / "zelvik.log";
    const nlohmann::json seen = RunInChild(
        [&] {
            zk::Log::OpenFile(file);
            zk::Log::Info("one");
            std::filesystem::remove(file);
            if (::mkfifo(file.c_str(), 0644) != 0) throw std::runtime_error("no pipe");
            zk::LogCapture capture;
            // The notice follows the first line that fails, and "three" fails without another. The
            // capture still records both lines, as it does not depend on the file.
            zk::Log::Info("two");
            zk::Log::Info("three");
            std::filesystem::remove(file);
            // With the pipe gone, this line creates a regular file again. "one" went with the
            // removed file, so the new one starts at "four".
            zk::Log::Info("four");
            nlohmann::json lines = nlohmann::json::array();
            for (const auto& line : capture.lines()) lines.push_back(line.text);
            return lines;
        },
        5);
    ASSERT_FALSE(seen.contains("failure")) << seen.dump();
    EXPECT_EQ(seen, (nlohmann::json{"two",
                                    "the log file cannot be written (" + file.string() +
                                        " is a pipe, not a regular file): its lines go to "
                                        "standard error only until it can be",
                                    "three", "four", "the log file is written again"}));
    EXPECT_EQ(TempFolder::Read(file), "four\nthe log file is written again\n");
}

}  // namespace
