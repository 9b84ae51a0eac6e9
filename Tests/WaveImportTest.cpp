/*
 * Follows wave files from the asset folder into the WaveOrbit tables. Most tests load a battle
 * with a named wave file, run a frame and then look at the tables, the log or the scene. Two tests
 * attach a WaveImport to an object of their own and call PopulateWaves directly, which lets them
 * choose the controller or the asset folder and catch what is thrown.
 */
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Script/WaveFileReader.h"
#include "Script/WaveImport.h"
#include "Script/WaveOrbit.h"
#include "Tests/BattleFixture.h"
#include "Tests/Engine/TempFolder.h"

namespace {

using WaveImportTest = BattleFixture;

TEST_F(WaveImportTest, TemplateNamesMustMatchExactlyOrStandForTheFirstEnemy) {
    LoadBattle("Names.txt", 2);
    Frame();

    const OrbitController& c = controller();
    const std::vector<zk::ObjectRef> expected{c.pfEnemy2, c.pfEnemy, c.pfEnemy, c.pfEnemy,
                                              c.pfTimeMinus30};
    ASSERT_EQ(WaveOrbit::OrbitWaves()[1].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(WaveOrbit::OrbitWaves()[1][i].preFab, expected[i])
            << "line " << i + 1 << " expected " << expected[i]->name() << ", got "
            << WaveOrbit::OrbitWaves()[1][i].preFab->name();
    }
    // If both fields held the same template, a first line that wrongly fell back to pfEnemy would
    // pass the loop above.
    EXPECT_NE(c.pfEnemy2, c.pfEnemy) << "the scene gives the two names different templates";
}

// The names select the templates of the battle controller that orbitControl names, as they
// stand when the file is read; without one the reading stops at the first line.
TEST_F(WaveImportTest, NamesSelectTheTemplatesOfTheControllerOnOrbitControl) {
    LoadBattle("Score.txt", 2);
    Frame();
    OrbitController& c = controller();
    zk::GameObject& stand = engine.world().CreateObject("Stand-in");
    // Has to be changed before PopulateWaves, since the entries keep the template that the field
    // holds at that moment.
    c.pfEnemy2 = &stand;
    auto& import = engine.world().CreateObject("Reader").AddComponent<WaveImport>();
    import.taLevelText = zk::TextAsset("Waves/Names.txt");
    import.orbitControl = &c.gameObject();
    import.PopulateWaves(0.0f, -4.0f);
    // The battle had already put four entries into wave 1, so 5 rather than 9 shows that the
    // tables are emptied before each reading.
    ASSERT_EQ(WaveOrbit::OrbitWaves()[1].size(), 5u);
    EXPECT_EQ(WaveOrbit::OrbitWaves()[1][0].preFab.get(), &stand);
    EXPECT_EQ(WaveOrbit::OrbitWaves()[1][4].preFab, c.pfTimeMinus30);

    import.orbitControl = &stand;
    EXPECT_THROW(import.PopulateWaves(0.0f, -4.0f), zk::NullReference);
    EXPECT_TRUE(WaveOrbit::OrbitWaves().empty());
}

TEST_F(WaveImportTest, LinesToTheGoalEndAtTheLaunchersStartingPlace) {
    LoadBattle("Score.txt", 2);
    Frame();
    ASSERT_EQ(WaveOrbit::OrbitWaves()[1].size(), 4u);
    const OrbitLocation& friendHome = WaveOrbit::OrbitWaves()[1][0];
    const OrbitLocation& enemy = WaveOrbit::OrbitWaves()[1][3];
    EXPECT_EQ((zk::Vec3{friendHome.xFinalPos, friendHome.yFinalPos}), (zk::Vec3{0, -4}));
    EXPECT_EQ((zk::Vec3{enemy.xFinalPos, enemy.yFinalPos}), (zk::Vec3{0, 0}));
}

TEST_F(WaveImportTest, EachBattleRefillsTheTables) {
    LoadBattle("SixWaves.txt", 6);
    Frame();
    LoadBattle("Score.txt", 2);
    Frame();
    // Waves left over from the first battle would make this 6.
    EXPECT_EQ(WaveOrbit::OrbitWaves().size(), 2u);
    EXPECT_EQ(WaveOrbit::OrbitWaves()[1].size(), 4u);
    // The totals run on from wave to wave: three friends in wave 1 and two more in wave 2 make 5.
    // The first battle's friends are not carried over.
    EXPECT_EQ(WaveOrbit::WaveFriends(), (std::map<int, int>{{1, 3}, {2, 5}}));
}

TEST_F(WaveImportTest, ABadLineStopsTheBattleSetUpWithTheFileAndLine) {
    // Has to exist before the battle is loaded, so that it captures the set-up error. That error
    // arrives as a log entry here and does not leave Frame as an exception.
    zk::LogCapture log;
    LoadBattle("Broken.txt", 2);
    Frame();

    const std::vector<std::string> errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& error = errors[0];
    EXPECT_NE(error.find("Waves/Broken.txt:2: field 7 \"MoveX\" is not a movement kind"),
              std::string::npos)
        << "got " << error;
    EXPECT_EQ(WaveOrbit::OrbitWaves().size(), 1u) << "only the first line is kept";
    EXPECT_EQ(WaveOrbit::OrbitWaves()[1].size(), 1u);
    EXPECT_TRUE(Ufos().empty()) << "no wave is spawned";
    EXPECT_EQ(Object("Planet").transform().localScale(), (zk::Vec3{1, 1, 1}))
        << "the planet keeps its scene scale";
    EXPECT_EQ(Text("MenuBar/Score"), "") << "no score is shown";

    Advance(1.0f);
    EXPECT_EQ(Errors(log).size(), 1u) << "the battle step runs on without further errors";
}

// The tables take about 16 times the file's size: 100 MB of lines would take 1.5 GB.
TEST_F(WaveImportTest, AWaveFileOverOneMegabyteIsRefusedUnread) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Waves");
    // A line has 37 bytes, so the loop below stops at 28340 lines or 1048580 bytes, four over the
    // limit. The lines are well formed, which leaves the size as the reason for refusal.
    const std::string line = "pfEnemy,1,-6,3,-2,3,4,rotate,0,1,0,0\n";
    std::string text;
    while (text.size() <= WaveFileReader::kMaxFileBytes) text += line;
    TempFolder::Write(folder / "Waves/Huge.txt", text);
    zk::Assets::SetOverrideDir(folder.path());
    // No orbitControl is set, so reading even the first line would fail in another way. The size
    // message therefore also shows that the size is checked first.
    auto& import = engine.world().CreateObject("Reader").AddComponent<WaveImport>();
    import.taLevelText = zk::TextAsset("Waves/Huge.txt");
    std::string error;
    try {
        import.PopulateWaves(0.0f, 0.0f);
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    // The override is shared by the whole process, so it is cleared before the checks.
    zk::Assets::ClearOverrideDir();
    EXPECT_NE(error.find((folder / "Waves/Huge.txt").string() + ": larger than 1048576 bytes"),
              std::string::npos)
        << error;
    EXPECT_TRUE(WaveOrbit::OrbitWaves().empty());
}

}  // namespace
