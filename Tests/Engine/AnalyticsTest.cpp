/*
 * Checks where analytics events go: to the log when the run has no sink, otherwise to the sink set
 * for the current run. RecordingAnalytics keeps events in memory for comparison, while
 * JsonLinesAnalytics appends each to a file as one JSON line. The file tests fix the device clock,
 * since the time is part of the line and the whole file is compared.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/JsonLinesAnalytics.h"
#include "Engine/Services/RecordingAnalytics.h"
#include "Tests/Engine/TempFolder.h"

namespace {

// 2024-04-29 15:06:40.250 UTC.
constexpr std::int64_t kNoonishTicks = 638500000002500000;

// A run whose device clock stands still.
class FixedClock {
public:
    // run_ is already built when this body runs, so the clock is set inside the new run and not in
    // the one around it.
    FixedClock() {
        zk::Device::SetClock([] { return kNoonishTicks; });
    }

private:
    zk::RunState run_;
};

TEST(AnalyticsTest, WithoutASinkEachEventIsOneLogLine) {
    ASSERT_EQ(zk::Analytics::sink(), nullptr);
    zk::LogCapture log;
    zk::Analytics::LevelStart("3", {{"Level number", 3}, {"Life number", 5}});
    // With no fields the line ends right after the colon, without a trailing space.
    zk::Analytics::GameOver("-1", {});
    ASSERT_EQ(log.lines().size(), 2u) << "expected 2 log lines, got " << log.lines().size();
    EXPECT_TRUE(
        log.contains(zk::LogLevel::Info, "analytics level_start 3: Level number=3, Life number=5"));
    EXPECT_TRUE(log.contains(zk::LogLevel::Info, "analytics game_over -1:"));
}

TEST(AnalyticsTest, EventsGoToTheSinkOfTheRunGoingOn) {
    zk::RecordingAnalytics outer;
    const zk::RunState outerRun;
    zk::Analytics::SetSink(&outer);
    {
        zk::RecordingAnalytics inner;
        // The engine makes a run of its own with the inner sink. It is declared after the sink, so
        // at the end of the block the run ends first and the outer sink is in force again.
        const zk::Engine engine({.analytics = &inner});
        zk::Analytics::LevelComplete("12", {{"Game score", 7}});
        ASSERT_EQ(inner.events().size(), 1u);
        EXPECT_EQ(inner.events()[0].event, "level_complete");
        EXPECT_EQ(inner.events()[0].levelName, "12");
        EXPECT_EQ(inner.events()[0].fields, (std::map<std::string, int>{{"Game score", 7}}));
    }
    zk::Analytics::GameOver("1", {{"Best score", 2}});
    ASSERT_EQ(outer.events().size(), 1u) << "the outer run did not get its sink back";
    EXPECT_EQ(outer.events()[0].event, "game_over");
    // outerRun still exists here with its sink set; a nested run does not inherit it.
    const zk::RunState next;
    EXPECT_EQ(zk::Analytics::sink(), nullptr) << "a run starts without the last one's sink";
}

TEST(AnalyticsTest, JsonLinesAreAppendedOnePerEventAcrossSinks) {
    TempFolder folder;
    const FixedClock clock;
    // The folder "sub" does not exist yet, so the sink has to create it.
    const auto file = folder / "sub" / "analytics.jsonl";
    {
        zk::JsonLinesAnalytics sink(file);
        sink.Send(zk::Analytics::kLevelStart, "3",
                  {{"Level number", 3}, {"Life number", 5}, {"Checkpoint number", 0}});
    }
    zk::JsonLinesAnalytics again(file);
    // A second sink on the same file adds to it instead of starting it over. The quotes in the
    // level name must come out escaped, and the fields above come out sorted by name, not in the
    // order given.
    again.Send(zk::Analytics::kGameOver, "say \"hi\"", {});
    EXPECT_EQ(TempFolder::Read(file),
              "{\"event\":\"level_start\",\"level\":\"3\",\"fields\":{\"Checkpoint number\":0,"
              "\"Level number\":3,\"Life number\":5},\"time\":\"2024-04-29T15:06:40.250Z\"}\n"
              "{\"event\":\"game_over\",\"level\":\"say \\\"hi\\\"\",\"fields\":{},"
              "\"time\":\"2024-04-29T15:06:40.250Z\"}\n");
}

TEST(AnalyticsTest, AnEventAfterALineTornByACrashStartsALineOfItsOwn) {
    TempFolder folder;
    const FixedClock clock;
    const auto file = folder / "analytics.jsonl";
    // Half an event with no newline at its end. The next sink must first close that line, so one
    // unreadable line is left and the new event stays whole.
    TempFolder::Write(file, "{\"event\":\"level_st");
    zk::JsonLinesAnalytics sink(file);
    sink.Send(zk::Analytics::kGameOver, "3", {});
    EXPECT_EQ(TempFolder::Read(file),
              "{\"event\":\"level_st\n"
              "{\"event\":\"game_over\",\"level\":\"3\",\"fields\":{},"
              "\"time\":\"2024-04-29T15:06:40.250Z\"}\n");
}

TEST(AnalyticsTest, JsonLinesWriteFailureIsLogged) {
    TempFolder folder;
    zk::JsonLinesAnalytics sink(folder.path());  // a folder cannot be appended to
    zk::LogCapture log;
    // Send does not throw here: the event is dropped, and the error names the file, the cause and
    // the event that was lost.
    sink.Send(zk::Analytics::kLevelStart, "3", {});
    const std::string where = folder.path().string();
    EXPECT_TRUE(log.contains(zk::LogLevel::Error,
                             "analytics: cannot append to " + where + " (" + where +
                                 " is a folder, not a regular file); lost event level_start 3"));
}

}  // namespace
