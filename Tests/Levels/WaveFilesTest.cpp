#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Tests/Levels/LevelWaves.h"
#include "Tests/Levels/WaveMotion.h"
#include "Tests/Levels/WaveTemplateFacts.h"

namespace {

namespace fs = std::filesystem;

// One playable level: its wave file, the friends the planet list promises and its wave count
// (which BattleScenesTest holds the battle scene's LevelSettings to).
struct Level {
    int number;
    const char* file;
    int friends;
    int waves;
};

void PrintTo(const Level& level, std::ostream* out) { *out << level.file; }

// In the order a player meets them: the extra level -1 first, then planets 1 to 12.
constexpr Level kLevels[] = {
    {-1, "Level_1.txt", 7, 3},  {1, "Level01.txt", 15, 3},  {2, "Level02.txt", 18, 4},
    {3, "Level03.txt", 16, 4},  {4, "Level04.txt", 21, 4},  {5, "Level05.txt", 20, 5},
    {6, "Level06.txt", 24, 5},  {7, "Level07.txt", 24, 5},  {8, "Level08.txt", 26, 6},
    {9, "Level09.txt", 25, 6},  {10, "Level10.txt", 20, 6}, {11, "Level11.txt", 10, 6},
    {12, "Level12.txt", 15, 6},
};

constexpr int kMostWaves = 6;

// The battle as the levels are laid out for (docs/LEVELS.md).
constexpr Spot kLauncher{0, -7.5};
// The bullet's reach with the template defaults, 20 units/s for 0.4 s: every enemy comes
// within it, so a level stays winnable whatever lifetime the battle scene gives its bullets.
constexpr double kReach = 8.0;
// A bullet of radius 0.2 passing a friend of radius 0.55, with 0.4 to spare for a tap's aim.
constexpr double kFriendClearance = 1.15;
// Seen on a narrow phone, below the top bar and above the launcher.
constexpr double kVisibleHalfWidth = 4.4;
constexpr double kVisibleTop = 7.9;
constexpr double kVisibleBottom = -6.0;
// Where UFOs may wait.
constexpr double kWaitHalfWidth = 4.2;
constexpr double kWaitTop = 7.6;
constexpr double kWaitBottom = -5.0;
// The countdown, a reserve for misses and for waiting on lanes, and the required tap rate.
constexpr double kCountdown = 180.0;
constexpr double kReserve = 30.0;
constexpr double kTapsPerSecond = 2.0;
constexpr double kTimeBonus = 30.0;

const WaveTemplateFacts& Facts(const WaveLine& line) {
    return *FindWaveTemplate(line.templateName);
}

std::vector<WaveLine> ReadLevel(const Level& level) {
    return ReadLevelWaves(fs::path(ZELVIK_SOURCE_DIR) / "Assets" / "Waves" / level.file);
}

std::map<int, std::vector<WaveLine>> ByWave(const std::vector<WaveLine>& lines) {
    std::map<int, std::vector<WaveLine>> waves;
    for (const WaveLine& line : lines) waves[line.wave].push_back(line);
    return waves;
}

std::string Where(const WaveLine& line) {
    std::ostringstream out;
    out << "line " << line.lineNumber << " (" << line.templateName << " of wave " << line.wave
        << " at " << line.toX << "," << line.toY << ")";
    return out.str();
}

int CountedHitPoints(const std::vector<WaveLine>& lines) {
    int total = 0;
    for (const WaveLine& line : lines) total += Facts(line).hitPoints;
    return total;
}

class WaveFileTest : public ::testing::TestWithParam<Level> {
protected:
    void SetUp() override {
        try {
            lines = ReadLevel(GetParam());
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }

    std::vector<WaveLine> lines;
};

TEST_P(WaveFileTest, FriendLinesAddUpToThePlanetsFriendCount) {
    const auto friends = std::count_if(lines.begin(), lines.end(),
                                       [](const WaveLine& l) { return Facts(l).friendLine(); });
    EXPECT_EQ(friends, GetParam().friends)
        << "expected " << GetParam().friends << " pfFriend and pfTrapFriend lines, got " << friends;
}

TEST_P(WaveFileTest, WavesRunFromOneToTheScenesWaveCountInFileOrder) {
    ASSERT_FALSE(lines.empty());
    int previous = 1;
    for (const WaveLine& line : lines) {
        EXPECT_GE(line.wave, previous) << Where(line) << " comes after a line of wave " << previous;
        EXPECT_LE(line.wave, previous + 1)
            << Where(line) << " leaves a gap after wave " << previous;
        previous = std::max(previous, line.wave);
    }
    EXPECT_EQ(lines.front().wave, 1) << "expected the file to open with wave 1";
    EXPECT_EQ(lines.back().wave, GetParam().waves)
        << "expected the last wave to be " << GetParam().waves << ", got " << lines.back().wave;
    EXPECT_LE(lines.back().wave, kMostWaves);
}

TEST_P(WaveFileTest, EveryWaveHoldsACountedEnemyAndAtMostOneBoss) {
    for (const auto& [wave, members] : ByWave(lines)) {
        const auto counted = std::count_if(members.begin(), members.end(),
                                           [](const WaveLine& l) { return Facts(l).counted(); });
        const auto bosses = std::count_if(members.begin(), members.end(),
                                          [](const WaveLine& l) { return Facts(l).boss(); });
        EXPECT_GE(counted, 1) << "wave " << wave << " has no counted enemy: it would end at once";
        EXPECT_LE(bosses, 1) << "expected at most one boss line in wave " << wave << ", got "
                             << bosses;
    }
}

TEST_P(WaveFileTest, WaveOneHasNoFlightOfLengthZero) {
    for (const WaveLine& line : lines) {
        if (line.wave != 1) continue;
        EXPECT_FALSE(line.fromX == line.toX && line.fromY == line.toY)
            << Where(line) << " enters where it waits";
    }
}

TEST_P(WaveFileTest, FriendsFlyHomeWhenTheirWaveEnds) {
    for (const WaveLine& line : lines) {
        if (Facts(line).friendLine()) {
            EXPECT_TRUE(line.home) << Where(line) << " ends elsewhere than \"x\",\"y\"";
        }
    }
}

TEST_P(WaveFileTest, UfosWaitApartAndInsideTheNarrowestScreen) {
    for (const auto& [wave, members] : ByWave(lines)) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            const WaveLine& a = members[i];
            EXPECT_LE(std::abs(a.toX), kWaitHalfWidth) << Where(a);
            EXPECT_LE(a.toY, kWaitTop) << Where(a);
            EXPECT_GE(a.toY, kWaitBottom) << Where(a);
            for (std::size_t j = i + 1; j < members.size(); ++j) {
                const WaveLine& b = members[j];
                const double gap =
                    std::hypot(a.toX - b.toX, a.toY - b.toY) - Facts(a).radius - Facts(b).radius;
                EXPECT_GE(gap, 0.0) << Where(a) << " overlaps " << Where(b);
            }
        }
    }
}

// How soon and for how much of the watch a counted enemy can be shot.
struct ClearShots {
    double first = -1;
    double share = 0;
};

// In the bullet's reach (a larger target's edge is met sooner than a scout's) and in sight.
bool InReachAndSight(Spot at, const WaveTemplateFacts& facts) {
    constexpr double kScoutRadius = 0.55;
    const double distance =
        std::hypot(at.x - kLauncher.x, at.y - kLauncher.y) - (facts.radius - kScoutRadius);
    return distance <= kReach && std::abs(at.x) <= kVisibleHalfWidth && at.y <= kVisibleTop &&
           at.y >= kVisibleBottom;
}

// Every UFO of a wave, followed through the watch: at least 20 s and two whole turns of the
// waiting patterns, so that a slow wheel shows all of its lanes.
class WaveWatch {
public:
    static constexpr double kStep = 0.05;

    WaveWatch(const std::vector<WaveLine>& wave, double degreesPerSecond)
        : wave_(wave), degreesPerSecond_(degreesPerSecond) {
        const int steps = static_cast<int>(std::max(20.0, 720.0 / degreesPerSecond) / kStep);
        for (const WaveLine& line : wave) {
            std::vector<Spot>& track = tracks_.emplace_back();
            for (int i = 0; i < steps; ++i) {
                track.push_back(PositionAt(line, i * kStep, degreesPerSecond));
            }
        }
    }

    // The fewest clear shots the enemy gets: with the trapped friends of its wave still in
    // their cages, or with any one of them left, where its cage broke, at any point of the
    // cage's waiting pattern.
    ClearShots WorstFor(std::size_t enemy) const {
        constexpr int kPointsPerTurn = 8;
        ClearShots worst = Watch(enemy, wave_.size(), {});
        for (std::size_t cage = 0; cage < wave_.size(); ++cage) {
            if (cage == enemy || wave_[cage].templateName != "pfTrapFriend") continue;
            for (int k = 0; k < kPointsPerTurn; ++k) {
                const double t =
                    FlightSeconds(wave_[cage]) + 360.0 / degreesPerSecond_ * k / kPointsPerTurn;
                const ClearShots shots =
                    Watch(enemy, cage, PositionAt(wave_[cage], t, degreesPerSecond_));
                if (shots.first < 0 || (worst.first >= 0 && shots.first > worst.first)) {
                    worst.first = shots.first;
                }
                worst.share = std::min(worst.share, shots.share);
            }
        }
        return worst;
    }

private:
    // With the friend of cage `freed` (none when it is the wave's size) standing at `freedAt`.
    ClearShots Watch(std::size_t enemy, std::size_t freed, Spot freedAt) const {
        ClearShots shots;
        const std::vector<Spot>& track = tracks_[enemy];
        int open = 0;
        std::vector<Spot> friends;
        for (std::size_t i = 0; i < track.size(); ++i) {
            if (!InReachAndSight(track[i], Facts(wave_[enemy]))) continue;
            friends.clear();
            for (std::size_t other = 0; other < wave_.size(); ++other) {
                if (other == enemy || !Facts(wave_[other]).friendLine()) continue;
                friends.push_back(other == freed ? freedAt : tracks_[other][i]);
            }
            if (!LaneIsClear(kLauncher, track[i], friends, kFriendClearance)) continue;
            ++open;
            if (shots.first < 0) shots.first = i * kStep;
        }
        shots.share = static_cast<double>(open) / static_cast<double>(track.size());
        return shots;
    }

    const std::vector<WaveLine>& wave_;
    double degreesPerSecond_;
    std::vector<std::vector<Spot>> tracks_;
};

// Every counted enemy must come, soon and often, where a bullet reaches it on a lane that no
// friend of its wave stands in, so that a player who never risks a friend can still clear the
// wave. The turning speed of the waiting patterns is the templates'; the lanes must hold across
// the range they use.
TEST_P(WaveFileTest, EveryCountedEnemyGetsClearShotsSoonAndOften) {
    constexpr double kFirstShotBy = 8.0;
    constexpr double kOpenShare = 0.2;
    for (const double degreesPerSecond : {30.0, 60.0, 120.0}) {
        for (const auto& [wave, members] : ByWave(lines)) {
            const WaveWatch watch(members, degreesPerSecond);
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (!Facts(members[i]).counted()) continue;
                const ClearShots shots = watch.WorstFor(i);
                EXPECT_TRUE(shots.first >= 0 && shots.first <= kFirstShotBy)
                    << Where(members[i]) << " turning at " << degreesPerSecond
                    << " deg/s: expected a clear shot within " << kFirstShotBy << " s, got "
                    << (shots.first < 0 ? "none" : std::to_string(shots.first) + " s");
                EXPECT_GE(shots.share, kOpenShare)
                    << Where(members[i]) << " turning at " << degreesPerSecond
                    << " deg/s: expected clear shots for at least " << kOpenShare * 100
                    << "% of the watch, got " << shots.share * 100 << "%";
            }
        }
    }
}

// The shooting every counted hit point asks for at the required tap rate, plus each wave's
// flight in, plus the 30 s each -30 s UFO takes, must leave the reserve of the countdown; +30 s
// UFOs are not counted on, since a player may shoot them while the countdown is full.
TEST_P(WaveFileTest, FitsTheCountdownAtTwoTapsASecond) {
    double seconds = CountedHitPoints(lines) / kTapsPerSecond;
    for (const auto& [wave, members] : ByWave(lines)) {
        double flight = 0;
        for (const WaveLine& line : members) {
            if (Facts(line).counted()) flight = std::max(flight, FlightSeconds(line));
            if (Facts(line).takesTime()) seconds += kTimeBonus;
        }
        seconds += flight;
    }
    EXPECT_LE(seconds, kCountdown - kReserve)
        << "expected at most " << kCountdown - kReserve << " s of required play, got " << seconds;
}

std::string LevelName(const ::testing::TestParamInfo<Level>& info) {
    if (info.param.number < 0) return "LevelMinus1";
    return std::string(info.param.number < 10 ? "Planet0" : "Planet") +
           std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(Levels, WaveFileTest, ::testing::ValuesIn(kLevels), LevelName);

// From level to level there is more to shoot: more hit points, never fewer counted enemies,
// and enemies that fly in no slower on average. Planets 11 and 12 keep rising although they hold
// fewer friends.
TEST(WaveFilesDifficulty, RisesFromLevelToLevel) {
    int previousHitPoints = 0;
    long previousCounted = 0;
    double previousSpeed = 0;
    for (const Level& level : kLevels) {
        const std::vector<WaveLine> lines = ReadLevel(level);
        ASSERT_FALSE(lines.empty()) << level.file;
        const int hitPoints = CountedHitPoints(lines);
        const long counted = std::count_if(lines.begin(), lines.end(),
                                           [](const WaveLine& l) { return Facts(l).counted(); });
        double speed = 0;
        for (const WaveLine& line : lines) {
            if (Facts(line).counted()) speed += line.speed;
        }
        speed /= static_cast<double>(counted);
        EXPECT_GT(hitPoints, previousHitPoints) << level.file << ": expected more hit points than "
                                                << previousHitPoints << ", got " << hitPoints;
        EXPECT_GE(counted, previousCounted)
            << level.file << ": expected at least " << previousCounted << " counted enemies, got "
            << counted;
        EXPECT_GE(speed, previousSpeed)
            << level.file << ": expected a mean flight speed of at least " << previousSpeed
            << ", got " << speed;
        previousHitPoints = hitPoints;
        previousCounted = counted;
        previousSpeed = speed;
    }
}

}  // namespace
