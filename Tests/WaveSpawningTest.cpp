/*
 * Drives a loaded battle through its waves and checks what the controller spawns, counts, moves
 * and switches on. Some tests call SpawnSpaceship with entries of their own, others kill the
 * counted enemies so that the controller moves to the next wave by itself. Nothing happens between
 * calls unless Frame or Advance lets time pass, so the checks depend on the order of kills and
 * steps.
 */
#include "Script/GroupMovement.h"
#include "Script/WaveOrbit.h"
#include "Tests/BattleFixture.h"

namespace {

using OrbitBy = HelperGeneral::OrbitBy;

class WaveSpawningTest : public BattleFixture {
protected:
    zk::GameObject& FreedFriend(zk::Vec3 at) {
        zk::GameObject& freed = engine.world().CreateObject("Freed");
        freed.setTag("FriendTrap");
        freed.AddComponent<GroupMovement>();
        freed.transform().setPosition(at);
        return freed;
    }
    // The first 4 is the wave, which SpawnSpaceship makes the current one. The path ends at (2,
    // 3), where a moved object is found once it has flown it.
    static OrbitLocation Entry(zk::ObjectRef preFab) {
        return OrbitLocation(preFab, 4, 4, 3, 2, 3, 4, OrbitBy::idle, 0, 1);
    }
};

TEST_F(WaveSpawningTest, CopiesGoUnderTheControllerAndOnlyEnemiesAreCounted) {
    LoadBattle("SixWaves.txt", 6);
    Frame();
    const OrbitController& c = controller();
    ASSERT_EQ(Ufos().size(), 2u);
    ASSERT_EQ(c.enemyCurrent, 1);

    // One counted enemy is already there and two of these three entries count, which makes 3. The
    // copies follow the two existing objects, at indexes 2 to 4.
    controller().SpawnSpaceship({Entry(c.pfEnemy), Entry(c.pfFriend), Entry(c.pfTimePlus30)});
    EXPECT_EQ(c.enemyCurrent, 3) << "the enemy and the time bonus count, the friend does not";
    EXPECT_EQ(c.currentWave, 4);
    ASSERT_EQ(Ufos().size(), 5u);
    EXPECT_EQ(Ufo(2).tag(), "Enemy");
    EXPECT_EQ(Ufo(3).tag(), "Friend");
    EXPECT_EQ(Ufo(4).tag(), "EnemyTimePlus");
    EXPECT_EQ(UfoAt(4), (zk::Vec3{0, 12, 0})) << "a copy first stands where its template stands";
}

TEST_F(WaveSpawningTest, AGivenObjectIsMovedInsteadOfCopiedAndCountedByTheEntrysTemplate) {
    LoadBattle("SixWaves.txt", 6);
    Frame();
    zk::GameObject& freed = FreedFriend({3, 2, 0});
    controller().SpawnSpaceship({Entry(controller().pfFriend)}, &freed);
    EXPECT_EQ(controller().enemyCurrent, 1);
    EXPECT_EQ(Ufos().size(), 2u) << "no copy is made";

    // The object keeps its own tag throughout, so only the change from pfFriend to pfEnemy can
    // explain the higher count.
    controller().SpawnSpaceship({Entry(controller().pfEnemy)}, &freed);
    EXPECT_EQ(controller().enemyCurrent, 2) << "the entry's template decides the count";
    EXPECT_EQ(Ufos().size(), 2u);
    Advance(1.0f);
    EXPECT_EQ(freed.transform().position(), (zk::Vec3{2, 3, 0})) << "it flies the entry's path";
}

TEST_F(WaveSpawningTest, AFreedFriendFliesStraightHomeWhenItsWaveEnds) {
    LoadBattle("SixWaves.txt", 6);
    Frame();
    zk::GameObject& freed = FreedFriend({3, 2, 0});
    // Differs from the first friend in height alone: it already stands at y = -4, like the
    // launcher.
    zk::GameObject& level = FreedFriend({3, -4, 0});
    KillCountedEnemies();
    Frame();
    ASSERT_EQ(controller().currentWave, 2);

    const zk::Vec3 home{0, -4, 0};
    const zk::Vec3 start{3, 2, 0};
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        const zk::Vec3 at = freed.transform().position();
        // The z of the cross product is 0 on the line from start to home and grows with the
        // distance from it. That line is about 6.7 long, so 1e-4 allows a drift of roughly
        // 0.000015.
        EXPECT_NEAR(zk::Cross(at - start, home - start).z, 0.0f, 1e-4f)
            << "off the straight line at " << at.x << ", " << at.y;
    }
    EXPECT_LT(freed.transform().position().y, 2.0f) << "under way after 1 s";
    Advance(2.5f);
    EXPECT_FALSE(freed.activeSelf()) << "switched off at home";
    EXPECT_EQ(freed.transform().position(), home);

    EXPECT_TRUE(level.activeSelf()) << "a friend at the launcher's height stays";
    EXPECT_EQ(level.transform().position(), (zk::Vec3{3, -4, 0}));
}

TEST_F(WaveSpawningTest, ABossAttackRunsWhileItsBossLivesAndOnlyForTheCurrentWave) {
    LoadBattle("Boss.txt", 3);
    Frame();
    const OrbitController& c = controller();
    EXPECT_TRUE(c.pfBossAttack->activeSelf()) << "on in the first frame of play";
    EXPECT_FALSE(c.pfBossPowerAttack->activeSelf());

    Kill(*zk::GameObject::FindWithTag("EnemyBoss"));
    // Switched off by hand because killing the boss need not do so. If the controller still acted
    // for a dead boss, the attack would be on again after the second that follows.
    c.pfBossAttack->SetActive(false);
    Advance(1.0f);
    EXPECT_FALSE(c.pfBossAttack->activeSelf()) << "stays off once its boss is shot down";

    KillCountedEnemies();
    Advance(1.0f);
    ASSERT_EQ(c.currentWave, 2);
    EXPECT_FALSE(c.pfBossPowerAttack->activeSelf()) << "wave 3's boss does nothing in wave 2";

    KillCountedEnemies();
    Frame();
    EXPECT_EQ(c.currentWave, 3);
    EXPECT_TRUE(c.pfBossPowerAttack->activeSelf()) << "on in the frame its boss is spawned";
    // Bosses stay in the table after their death, so the table alone does not tell whether a boss
    // lives.
    EXPECT_EQ(WaveOrbit::EnemyBoss().size(), 2u);
}

TEST_F(WaveSpawningTest, TheWaveArrowGoesTwoSecondsAfterItIsStarted) {
    LoadBattle("SixWaves.txt", 6);
    zk::GameObject& arrow = engine.world().CreateObject("Arrow");
    OrbitController::WaveAboutToStart(&arrow).StartOn(controller());
    // The two checks enclose the two seconds, at 1.95 and 2.05, which leaves room for the length
    // of a frame on either side.
    Advance(1.95f);
    EXPECT_TRUE(arrow.activeSelf());
    Advance(0.1f);
    EXPECT_FALSE(arrow.activeSelf());
}

}  // namespace
