/*
 * Runs the whole application without a display over a list of levels and checks the order in which
 * battles start. Each run gets its own temporary data folder, and the results are read back from
 * the analytics record and the log it leaves there. Play() must therefore have returned before
 * either file is read.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Tests/Engine/TempFolder.h"

namespace {

// The levels whose battles began, in order, from the run's analytics record.
std::vector<std::string> StartedLevels(const std::string& analytics) {
    // Expects the level directly after the event name, as the record writes it. The optional minus
    // lets "-1" match as well as "2".
    const std::regex start(R"re("event":"level_start","level":"(-?[0-9]+)")re");
    std::vector<std::string> levels;
    for (auto it = std::sregex_iterator(analytics.begin(), analytics.end(), start);
         it != std::sregex_iterator(); ++it) {
        // Group 1 holds the number alone, without the quotes around it.
        levels.push_back((*it)[1]);
    }
    return levels;
}

// Keeps only lines that begin with the prefix, so a mention of it further along another log line
// does not count.
std::vector<std::string> RoundLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("levels: ")) lines.push_back(line);
    }
    return lines;
}

// Returns the application's exit code, where the tests expect 0. The extra arguments follow the
// common ones, and what the run prints is dropped.
int Play(const TempFolder& data, const std::string& levels, const std::string& seconds,
         std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments{"zelvik",   "--headless", "--data-dir", data.path().string(),
                                       "--levels", levels,       "--seconds",  seconds};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::ostringstream out;
    std::ostringstream err;
    return Application::Run(arguments, out, err);
}

TEST(LevelRoundTest, TheBattlesOfTheListArePlayedInTurnOverAndOver) {
    const TempFolder data;
    ASSERT_EQ(Play(data, "2,-1", "150", {"--autoplay", "--set", "int:LifeNumber=0"}), 0);
    const std::vector<std::string> started =
        StartedLevels(TempFolder::Read(data / "analytics.jsonl"));
    // Five starts mean two full rounds of two levels and the beginning of a third.
    ASSERT_GE(started.size(), 5u) << "a battle did not end in the level screen";
    for (std::size_t i = 0; i < started.size(); ++i) {
        EXPECT_EQ(started[i], i % 2 == 0 ? "2" : "-1") << "battle " << i;
    }
    const std::vector<std::string> lines = RoundLines(TempFolder::Read(data / "zelvik.log"));
    // Guards the four indexed reads below, which would otherwise run past a shorter list.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "levels: round 1, level 2");
    EXPECT_EQ(lines[1], "levels: round 1, level -1");
    EXPECT_EQ(lines[2], "levels: round 2, level 2");
    EXPECT_EQ(lines[3], "levels: round 2, level -1");
}

// Without input every battle is lost to its countdown, and the lives with it; the round tops
// them up, so the next battle is played rather than standing still.
TEST(LevelRoundTest, LostBattlesLeadToTheNextLevelWithTheLivesToppedUp) {
    const TempFolder data;
    // With a single life, the first lost battle uses it up, so the start of level 3 already
    // depends on the lives being topped up. The long run time leaves room for battles that end
    // only by their countdown.
    ASSERT_EQ(Play(data, "1,3", "1000", {"--set", "int:LifeNumber=1"}), 0);
    const std::vector<std::string> started =
        StartedLevels(TempFolder::Read(data / "analytics.jsonl"));
    // The third start is needed to see the list begin again with level 1.
    ASSERT_GE(started.size(), 3u);
    EXPECT_EQ(started[0], "1");
    EXPECT_EQ(started[1], "3");
    EXPECT_EQ(started[2], "1");
}

}  // namespace
