// The weekly and daily boards begin again at their UTC boundaries, on each back end, with the
// reports' times set by the test.

#include <gtest/gtest.h>

#include "Server/OpenStorage.h"
#include "Server/Spans.h"
#include "Tests/Server/TestDatabase.h"

namespace zk::server::test {
namespace {

constexpr std::int64_t kMondayMidnight = 1799020800;  // 2027-01-04T00:00:00Z
constexpr std::int64_t kWeekBefore = 1798416000;      // 2026-12-28T00:00:00Z, a Monday too

TEST(SpansTest, DaysBeginAtMidnightAndWeeksOnMondayUtc) {
    struct Case {
        std::int64_t time;
        std::int64_t day;
        std::int64_t week;
    };
    // The second case is Sunday at 23:59:59, so its day began 86400 seconds before Monday and its
    // week at kWeekBefore. Time -1 checks rounding down: a division that truncates would give day
    // 0 instead of -86400.
    for (const Case& c : std::vector<Case>{
             {kMondayMidnight, kMondayMidnight, kMondayMidnight},
             {kMondayMidnight - 1, kMondayMidnight - 86400, kWeekBefore},
             {kMondayMidnight + 6 * 86400 + 86399, kMondayMidnight + 6 * 86400, kMondayMidnight},
             {0, 0, -3 * 86400},  // 1970-01-01 was a Thursday
             {-1, -86400, -3 * 86400},
         }) {
        EXPECT_EQ(Spans::PeriodStart(Span::Daily, c.time), c.day) << c.time;
        EXPECT_EQ(Spans::PeriodStart(Span::Weekly, c.time), c.week) << c.time;
        // The all-time span has a single period, which starts at 0 whatever the time.
        EXPECT_EQ(Spans::PeriodStart(Span::All, c.time), 0);
    }
    EXPECT_EQ(Spans::Rfc3339(kMondayMidnight), "2027-01-04T00:00:00Z");
}

class StorageSpansTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StorageSpansTest, ANewDayAndWeekStartTheirBoardsAfresh) {
    const std::unique_ptr<Storage> storage = OpenStorage(FreshDatabase(GetParam()));
    storage->CreatePlayer({"ada", "Ada", "digest"}, 0);
    storage->CreatePlayer({"bob", "Bob", "digest"}, 0);
    const std::string board = "zelvik.planet-1";
    // Report takes its times multiplied by kMicros, whereas PeriodStart and Summaries are given
    // plain seconds.
    const auto at = [](std::int64_t seconds) { return seconds * Spans::kMicros; };

    // Both players report in the last second of Sunday, so these scores count for the old day and
    // week.
    storage->Report({"ada", board, "sunday", 6, at(kMondayMidnight - 1)});
    storage->Report({"bob", board, "sunday", 5, at(kMondayMidnight - 1)});
    // The standings come as all-time, weekly, daily. Ada's 2 does not beat her 6, yet it is her
    // best in the two periods that have just begun.
    const Standings monday = storage->Report({"ada", board, "monday", 2, at(kMondayMidnight)});
    EXPECT_EQ(monday[0].best, 6);
    EXPECT_FALSE(monday[0].improved);
    EXPECT_EQ(monday[1].best, 2) << "a new week";
    EXPECT_TRUE(monday[1].improved);
    EXPECT_EQ(monday[2].best, 2) << "a new day";
    EXPECT_EQ(monday[2].rank, 1) << "Bob has not played today";

    const auto total = [&](Span span, std::int64_t time) {
        return storage->Rows({board, span, Spans::PeriodStart(span, time), "ada", false, 10}).total;
    };
    EXPECT_EQ(total(Span::All, kMondayMidnight), 2);
    EXPECT_EQ(total(Span::Weekly, kMondayMidnight), 1);
    // The week that ended keeps its rows: asking with a time one second earlier finds both players
    // again.
    EXPECT_EQ(total(Span::Weekly, kMondayMidnight - 1), 2);
    EXPECT_EQ(total(Span::Daily, kMondayMidnight), 1);

    // An hour into Monday Bob is second of all time, 5 against Ada's 6, and has no weekly best
    // because his one report was on Sunday.
    const std::vector<BoardSummary> summaries =
        storage->Summaries({board}, "bob", kMondayMidnight + 3600);
    EXPECT_EQ(summaries[0].players, 2);
    EXPECT_EQ(summaries[0].me[0].rank, 2);
    EXPECT_FALSE(summaries[0].me[1].best) << "nothing this week";
}

// Each value is both the kind handed to FreshDatabase and the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, StorageSpansTest, ::testing::Values("sqlite", "postgresql"),
                         [](const ::testing::TestParamInfo<std::string>& backend) {
                             return backend.param;
                         });

}  // namespace
}  // namespace zk::server::test
