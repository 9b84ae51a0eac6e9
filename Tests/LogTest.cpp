/*
 * Tests the log's two destinations, LogCapture and a file. The log is reached through static
 * functions and keeps its state between tests, so the fixture switches echo off first and
 * afterwards closes the file and switches echo on again.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Tests/TempFolder.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { zk::Log::SetEcho(false); }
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
        // The block limits the life of the inner capture. Once it is destroyed the outer one
        // records again, and "second" never reaches the outer one.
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
    // Opening the same file again must append, so "one" survives. Errors are written with the mark
    // "error: ", information lines without any.
    zk::Log::OpenFile(file);
    zk::Log::Error("two");
    zk::Log::CloseFile();
    zk::Log::Info("not written");

    EXPECT_EQ(TempFolder::Read(file), "one\nerror: two\n");
}

}  // namespace
