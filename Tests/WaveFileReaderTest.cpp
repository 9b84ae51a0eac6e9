/*
 * Feeds wave text to WaveFileReader and checks what ends up in the tables that WaveOrbit's static
 * functions hand out. Each test goes through WaveReading, which builds an engine with a few tagged
 * templates and lends the reader a lookup by name. The tables are reached without the reader, so a
 * test can still inspect them after an error has cut the reading short. Fixture tests get their
 * WaveReading from the test framework, while the case lists make one per case.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Loop/Engine.h"
#include "Script/WaveFileReader.h"
#include "Script/WaveOrbit.h"

namespace {

using OrbitBy = HelperGeneral::OrbitBy;

// Neither value is 0, so an entry that ends at the goal can't be mistaken for one that ends at (0,
// 0).
constexpr float kGoalX = 0.5f;
constexpr float kGoalY = -4.0f;

// A run with templates of the tags that decide how a line counts, its wave tables empty;
// "pfUnset" stands for a template field left empty on the battle controller.
class WaveReading {
public:
    WaveReading() {
        AddTemplate("pfEnemy", "Enemy");
        AddTemplate("pfFriend", "Friend");
        AddTemplate("pfTrapFriend", "EnemyTrapFriend");
        AddTemplate("pfEnemyBoss1", "EnemyBoss");
        AddTemplate("pfEnemyBossPower1", "EnemyBossPower");
    }

    void AddTemplate(const std::string& name, const std::string& tag) {
        zk::GameObject& t = engine.world().CreateTemplateObject(name);
        t.setTag(tag);
        templates[name] = &t;
    }

    void Read(const std::string& text) {
        WaveFileReader reader(
            "Waves/Test.txt",
            [this](const std::string& name) {
                // A name that is not in the map gives an empty reference, which the reader reports
                // as a template that is not set.
                const auto it = templates.find(name);
                return it == templates.end() ? zk::ObjectRef{} : it->second;
            },
            kGoalX, kGoalY);
        reader.Read(text);
    }

    // The fallback text matches none of the expected messages, so a bad line that is accepted
    // shows up in the comparison.
    std::string ReadError(const std::string& text) {
        try {
            Read(text);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }

    // Declared before the map, so the references are destroyed before the engine is.
    zk::Engine engine;
    std::map<std::string, zk::ObjectRef> templates;
};

class WaveFileReaderTest : public ::testing::Test, public WaveReading {};

std::size_t EntryCount() {
    std::size_t count = 0;
    for (const auto& [wave, entries] : WaveOrbit::OrbitWaves()) count += entries.size();
    return count;
}

TEST_F(WaveFileReaderTest, AFriendLineToTheGoalGivesItsEntryAndCountsItsFriend) {
    // Fields count from 0: template, wave 1, from (-6, 3), to (-2, 3), speed 4, movement kind,
    // orbit position 0, direction 1 and, in fields 10 and 11, the end place, where x,y stands for
    // the goal (0.5, -4).
    Read("pfFriend,1,-6,3,-2,3,4,rotate,0,1,x,y\n");

    ASSERT_EQ(WaveOrbit::OrbitWaves()[1].size(), 1u);
    const OrbitLocation& e = WaveOrbit::OrbitWaves()[1][0];
    EXPECT_EQ(e.preFab, templates["pfFriend"]);
    EXPECT_EQ(e.waveNumber, 1);
    EXPECT_EQ((zk::Vec3{e.xFromPos, e.yFromPos}), (zk::Vec3{-6, 3}));
    EXPECT_EQ((zk::Vec3{e.xToPos, e.yToPos}), (zk::Vec3{-2, 3}));
    EXPECT_EQ(e.speedMove, 4.0f);
    EXPECT_EQ(e.orbitAction, OrbitBy::rotate);
    EXPECT_EQ(e.orbitPosition, 0.0f);
    EXPECT_EQ(e.orbitDirection, 1);
    EXPECT_EQ((zk::Vec3{e.xFinalPos, e.yFinalPos}), (zk::Vec3{kGoalX, kGoalY}));
    EXPECT_EQ(WaveOrbit::WaveFriends(), (std::map<int, int>{{1, 1}}));
    EXPECT_TRUE(WaveOrbit::EnemyBoss().empty());
}

// Each case is read in a run of its own, into empty tables.
TEST(WaveFileReaderCases, LinesThatAreReadAsEntries) {
    struct Case {
        std::string line;
        OrbitBy action;
        zk::Vec3 from;
        zk::Vec3 final;
        int direction;
    };
    // A movement kind is given by name or by number, with 1 for moveX and 3 for idle. The end
    // place is the goal for a lower-case x,y, while x,Y and 2.5,4 both give (0, 0). Fields after
    // the twelfth are ignored, and blanks around a number or a leading plus do no harm.
    const Case cases[] = {
        {"pfEnemy,1,0,1,1,1,3,moveX,2.5,-1,2.5,4", OrbitBy::moveX, {0, 1}, {0, 0}, -1},
        {"pfEnemy,1,0,1,1,1,3,moveY,0,1,x,Y", OrbitBy::moveY, {0, 1}, {0, 0}, 1},
        {"pfEnemy,1,0,1,1,1,3,1,0,1,0,0", OrbitBy::moveX, {0, 1}, {0, 0}, 1},
        {"pfEnemy,1,0,1,1,1,3,3,0,1,x,y,more,fields", OrbitBy::idle, {0, 1}, {kGoalX, kGoalY}, 1},
        {"pfEnemy, 1 ,+1.5,-.5,1,1,3,idle,0,+2,0,0", OrbitBy::idle, {1.5f, -0.5f}, {0, 0}, 2},
        {"pfEnemy,1,1e1,2.,1,1,3,idle,0,0,0,0", OrbitBy::idle, {10, 2}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        WaveReading reading;
        reading.Read(c.line);
        ASSERT_EQ(EntryCount(), 1u) << c.line;
        const OrbitLocation& e = WaveOrbit::OrbitWaves()[1][0];
        EXPECT_EQ(e.orbitAction, c.action) << c.line;
        EXPECT_EQ((zk::Vec3{e.xFromPos, e.yFromPos}), c.from) << c.line;
        EXPECT_EQ((zk::Vec3{e.xFinalPos, e.yFinalPos}), c.final) << c.line;
        EXPECT_EQ(e.orbitDirection, c.direction) << c.line;
    }
}

TEST(WaveFileReaderCases, LinesThatStopTheReadingWithTheirFileAndLine) {
    struct Case {
        std::string line;
        std::string error;
    };
    // Eleven fields are enough unless field 10 is x, which needs a y after it. An empty line
    // counts as one empty field and is an error. 1e40 lies beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {"pfEnemy,1,0,0,1,1,3,idle,0,1", "Waves/Test.txt:2: has 10 fields, 11 are needed"},
        {"", "Waves/Test.txt:2: has 1 field, 11 are needed"},
        {"pfEnemy,1,0,0,1,1,3,idle,0,1,x",
         "Waves/Test.txt:2: has 11 fields, 12 are needed when field 10 is \"x\""},
        {"pfEnemy,1.5,0,0,1,1,3,idle,0,1,0,0",
         "Waves/Test.txt:2: field 1 \"1.5\" is not a whole number"},
        {"pfEnemy,1,abc,0,1,1,3,idle,0,1,0,0", "Waves/Test.txt:2: field 2 \"abc\" is not a number"},
        {"pfEnemy,1,0,0,1,1,3,5,0,1,0,0", "Waves/Test.txt:2: field 7 \"5\" is not a movement kind"},
        {"pfEnemy,1,0,0,1,1,3,MoveX,0,1,0,0",
         "Waves/Test.txt:2: field 7 \"MoveX\" is not a movement kind"},
        {"pfEnemy,1,0,0,1,1,nan,idle,0,1,0,0", "Waves/Test.txt:2: field 6 \"nan\" is not a number"},
        {"pfEnemy,1,0,0,1,1,3,idle,1e40,1,0,0",
         "Waves/Test.txt:2: field 8 \"1e40\" is not a number"},
        {"pfEnemy,1,0,0,1,1,3,idle,0,-,0,0",
         "Waves/Test.txt:2: field 9 \"-\" is not a whole number"},
        {"pfUnset,1,0,0,1,1,3,idle,0,1,0,0",
         "Waves/Test.txt:2: the template for \"pfUnset\" is not set"},
        {"pfEnemyBoss1,4,0,0,1,1,3,idle,0,1,0,0", "Waves/Test.txt:2: wave 4 already has a boss"},
    };
    for (const Case& c : cases) {
        WaveReading reading;
        // The bad line is the second of three. The first gives wave 4 its boss, with which the
        // last case clashes, and the third would add a friend to wave 5 if the reading went on.
        const std::string error =
            reading.ReadError("pfEnemyBoss1,4,0,0,1,1,3,idle,0,1,0,0\n" + c.line +
                              "\npfFriend,5,0,0,1,1,3,idle,0,1,0,0\n");
        EXPECT_EQ(error.substr(0, c.error.size()), c.error)
            << "expected " << c.error << ", got " << error;
        EXPECT_EQ(EntryCount(), 1u) << "only the line before the bad one is kept, for " << c.line;
        EXPECT_EQ(WaveOrbit::EnemyBoss(), (std::map<int, std::string>{{4, "EnemyBoss"}})) << c.line;
        EXPECT_TRUE(WaveOrbit::WaveFriends().empty())
            << "the line after is not read, for " << c.line;
    }
}

TEST_F(WaveFileReaderTest, FriendTotalsRunAcrossWavesAndBossesAreKeptPerWave) {
    // Lines end in CR LF, in a lone CR or, for the last one, in nothing. Each ending must split
    // once only, as an extra empty line would be an error.
    Read(
        "pfFriend,1,0,0,1,1,3,idle,0,1,0,0\r\n"
        "pfTrapFriend,1,0,0,1,1,3,idle,0,1,0,0\r\n"
        "pfEnemyBoss1,4,0,0,1,1,3,idle,0,1,0,0\r\n"
        "pfFriend,2,0,0,1,1,3,idle,0,1,0,0\r\n"
        "pfEnemyBossPower1,5,0,0,1,1,3,idle,0,1,0,0\r"
        "pfEnemy,3,0,0,1,1,3,idle,0,1,0,0");

    // Wave 1 has two friends, one of them a trap friend, and wave 2 adds one to make 3. Waves 3 to
    // 5 bring no friends and get no total.
    EXPECT_EQ(WaveOrbit::WaveFriends(), (std::map<int, int>{{1, 2}, {2, 3}}));
    EXPECT_EQ(WaveOrbit::EnemyBoss(),
              (std::map<int, std::string>{{4, "EnemyBoss"}, {5, "EnemyBossPower"}}));
    EXPECT_EQ(EntryCount(), 6u);
    EXPECT_EQ(WaveOrbit::OrbitWaves()[1][1].preFab, templates["pfTrapFriend"]) << "file order";
}

TEST_F(WaveFileReaderTest, AByteOrderMarkBeforeTheFirstLineIsNoPartOfItsTemplateName) {
    // The last hex escape ends at the p, which is no hex digit; a name starting with a letter from
    // a to f would be swallowed into it.
    Read("\xEF\xBB\xBFpfFriend,1,0,0,1,1,3,idle,0,1,0,0\npfEnemy,1,0,0,1,1,3,idle,0,1,0,0\n");
    ASSERT_EQ(EntryCount(), 2u);
    EXPECT_EQ(WaveOrbit::OrbitWaves()[1][0].preFab, templates["pfFriend"]);
    EXPECT_EQ(WaveOrbit::WaveFriends(), (std::map<int, int>{{1, 1}}));
}

TEST_F(WaveFileReaderTest, AnEmptyFileLeavesTheTablesEmpty) {
    // No text means no lines at all, unlike an empty line between others, which stops the reading.
    Read("");
    EXPECT_TRUE(WaveOrbit::OrbitWaves().empty());
    EXPECT_TRUE(WaveOrbit::WaveFriends().empty());
    EXPECT_TRUE(WaveOrbit::EnemyBoss().empty());
}

}  // namespace
