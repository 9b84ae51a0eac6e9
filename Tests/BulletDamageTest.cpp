/*
 * Exercises BulletDamage on targets placed in a loaded battle: the look after each hit, the
 * removal at zero hit points, the effects and sounds left behind, and what a kill or a shot friend
 * changes in the battle controller, the menu's timer and the stored preferences. Tests either put
 * a real bullet on the target and let the physics report the contact, or call Damage directly to
 * leave the physics out. Destroyed objects stay readable until the frame ends, so tests check
 * pendingDestroy in the same frame and an ObjectRef in later ones.
 */
#include "Engine/Core/SceneLoader.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Store/Prefs.h"
#include "Script/HelperEffect.h"
#include "Script/MenuTop.h"
#include "Script/StoredKeys.h"
#include "Tests/CombatFixture.h"

namespace {

class BulletDamageTest : public CombatFixture {
protected:
    void SetUp() override {
        // The frame lets the battle's own starts run before a test adds targets. A test about the
        // time before them loads the battle again and skips the frame.
        LoadBattle(kStill, 1);
        Frame();
    }
    zk::ObjectRef Template(const std::string& name) {
        return &zk::SceneLoader::Template(engine.world(), name);
    }
    static constexpr zk::Vec3 kAt{1, 2, 0};
};

// A target with n hit points survives n − 1 hits. With 8, the first hit leaves 7, which shows hp1
// as 7 or more does, then 6 down to 1 show their own sprites and the eighth hit removes it. It
// must be gone before the next case, as the lookup is by the shared name "Target".
TEST_F(BulletDamageTest, EachSurvivedHitShowsTheLookForTheHitPointsLeft) {
    const struct {
        int hp;
        std::vector<std::string> looks;
    } cases[] = {
        {3, {"hp2", "hp1"}},
        {8, {"hp1", "hp6", "hp5", "hp4", "hp3", "hp2", "hp1"}},
    };
    for (const auto& c : cases) {
        zk::GameObject& target = MakeTarget("Enemy", c.hp, kAt);
        Frame();
        for (std::size_t hit = 0; hit < c.looks.size(); ++hit) {
            Hit(target);
            EXPECT_EQ(SpriteOf(target), c.looks[hit]) << "hp " << c.hp << ", hit " << hit + 1;
        }
        Hit(target);
        EXPECT_EQ(zk::GameObject::Find("Target"), nullptr) << "hp " << c.hp << ": the last hit";
    }
}

TEST_F(BulletDamageTest, TheBulletGoesAtTheContactAndItsWholeDamageIsTaken) {
    zk::GameObject& target = MakeTarget("Enemy", 3, kAt);
    Frame();
    const zk::ObjectRef bullet = &StillBullet(kAt, 2);
    Frame();
    Frame();
    EXPECT_FALSE(bullet) << "removed at the contact, long before its lifetime ends";
    EXPECT_EQ(DamageOf(target).hp, 1);
    EXPECT_EQ(SpriteOf(target), "hp1");

    // Damage is not clamped: 1 − 2 leaves −1, and anything at or below zero counts as shot down.
    DamageOf(target).Damage(2);
    EXPECT_EQ(DamageOf(target).hp, -1);
    EXPECT_TRUE(target.pendingDestroy());
}

TEST_F(BulletDamageTest, KillsTimeBonusesAndBossAttacksFollowTheTargetsTag) {
    struct Case {
        const char* tag;
        const char* parentTag;  // null: no parent of its own
        // The expected drop in the controller's enemyCurrent. A time bonus under a parent tagged
        // Enemy takes nothing off, while one without a parent or under a GameController parent
        // counts as one enemy.
        int enemiesLess;
        float timeAdjust;
        bool plusSign, minusSign;
    };
    const Case cases[] = {
        {"Enemy", nullptr, 1, 0, false, false},
        {"EnemyTrapFriend", nullptr, 1, 0, false, false},
        {"EnemyBoss", nullptr, 1, 0, false, false},
        {"EnemyBossPower", nullptr, 1, 0, false, false},
        {"EnemyTimePlus", nullptr, 1, 30, true, false},
        {"EnemyTimePlus", "Enemy", 0, 30, true, false},
        {"EnemyTimeMinus", "GameController", 1, -30, false, true},
        {"EnemyTimeMinus", "Enemy", 0, -30, false, true},
        {"Friend", nullptr, 0, 0, false, false},
        {"FriendTrap", nullptr, 0, 0, false, false},
        {"TutorialFriend", nullptr, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " under " + (c.parentTag ? c.parentTag : "nothing"));
        // A fresh battle for each case, since enemyCurrent, timeAdjust and the sign flags would
        // otherwise carry over from the case before.
        LoadBattle(kStill, 1);
        Frame();
        zk::Transform* parent = nullptr;
        if (c.parentTag) {
            zk::GameObject& holder = engine.world().CreateObject("Holder");
            holder.setTag(c.parentTag);
            parent = &holder.transform();
        }
        zk::GameObject& target = MakeTarget(c.tag, 1, kAt, parent);
        // Both attacks are switched on first, so that the checks below can tell the one that the
        // boss's tag ends from the one that must go on.
        controller().pfBossAttack->SetActive(true);
        controller().pfBossPowerAttack->SetActive(true);
        const int before = controller().enemyCurrent;
        DamageOf(target).Damage(1);
        EXPECT_EQ(before - controller().enemyCurrent, c.enemiesLess);
        EXPECT_EQ(controller().timeAdjust, c.timeAdjust);
        EXPECT_EQ(menuTop().TimerPlusHit, c.plusSign);
        EXPECT_EQ(menuTop().TimerMinusHit, c.minusSign);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(controller().pfBossAttack->activeSelf(), c.tag != std::string("EnemyBoss"));
        EXPECT_EQ(controller().pfBossPowerAttack->activeSelf(),
                  c.tag != std::string("EnemyBossPower"));
        EXPECT_TRUE(target.pendingDestroy());
    }
}

TEST_F(BulletDamageTest, AShotFriendEndsTheLevelWhetherOrNotItSurvives) {
    zk::GameObject& target = MakeTarget("Friend", 2, kAt);
    // Two hit points and one bullet: the friend is left with 1, yet the level ends. The sound and
    // the final effect are set here because MakeTarget leaves them out, and both are counted
    // below.
    DamageOf(target).isEnemy = false;
    DamageOf(target).explodeSound = "Sounds/FriendShot";
    DamageOf(target).specialEffectFinal = Template("TestCombat/Explosion");
    Frame();
    Hit(target);
    EXPECT_EQ(SpriteOf(target), "hp1") << "it survives";
    EXPECT_EQ(Named("One shot audio").size(), 2u) << "the survived hit, then the friend rule";
    EXPECT_EQ(Named("Explosion").size(), 1u) << "the shot friend bursts all the same";
    EXPECT_FALSE(launchShoot().isPlayState);
    EXPECT_TRUE(controller().isGameOverState);
    EXPECT_EQ(zk::Prefs::GetString(StoredKeys::GameOverCause), "FRIEND");

    menuTop().Timer = 0.0f;
    Frame();
    EXPECT_EQ(zk::Prefs::GetString(StoredKeys::GameOverCause), "FRIEND")
        << "the time running out afterwards is not the cause";
}

// One long frame, two physics steps: the first shoots down the battle's only enemy, the second
// brings a bullet onto a friend, before the frame's step has marked the level complete.
TEST_F(BulletDamageTest, AFriendHitLaterInTheFrameOfTheLastKillCostsNothing) {
    zk::GameObject& friendUfo = MakeTarget("Friend", 2, kAt);
    DamageOf(friendUfo).isEnemy = false;
    Advance(1.0f);
    StillBullet(Ufo(0).transform().position());
    // At 20 units a second the bullet covers 0.4 per physics step, so the gap of 0.9 shrinks to
    // 0.5 after the first step and 0.1 after the second. That puts its contact after the kill but
    // within the same frame.
    StillBullet({kAt.x, kAt.y - 0.9f, 0}).GetComponent<zk::Rigidbody2D>()->setVelocity({0, 20});
    engine.Frame(0.04f);
    ASSERT_EQ(SpriteOf(friendUfo), "hp1") << "the late bullet was to hit the friend";
    EXPECT_TRUE(controller().isCompleteState);
    EXPECT_FALSE(controller().isGameOverState);
    EXPECT_EQ(store.GetInt("LifeNumber"), 5);
}

// A battle's first physics step comes before every start, the battle controller's too: what
// is shot down or hit then still reaches the battle.
TEST_F(BulletDamageTest, HitsBeforeTheBattlesFirstFrameReachTheBattle) {
    // No Frame follows this load, so the Damage call below reaches a battle whose starts have not
    // run.
    LoadBattle(kStill, 1);
    zk::GameObject& bonus = MakeTarget("EnemyTimePlus", 1, kAt);
    const int before = controller().enemyCurrent;
    DamageOf(bonus).Damage(1);
    EXPECT_EQ(before - controller().enemyCurrent, 1);
    EXPECT_EQ(controller().timeAdjust, 30.0f);
    EXPECT_TRUE(menuTop().TimerPlusHit);

    zk::GameObject& friendUfo = MakeTarget("Friend", 2, {-kAt.x, kAt.y, 0});
    DamageOf(friendUfo).isEnemy = false;
    StillBullet(friendUfo.transform().position());
    // 0.04 s is long enough for physics steps ahead of the starts, so the bullet's contact also
    // comes too early for them.
    engine.Frame(0.04f);
    EXPECT_EQ(SpriteOf(friendUfo), "hp1") << "hit in the physics step before the starts";
    EXPECT_TRUE(controller().isGameOverState);
    EXPECT_EQ(zk::Prefs::GetString(StoredKeys::GameOverCause), "FRIEND");
}

TEST_F(BulletDamageTest, ABossAttackKeepsTakingBulletsOnceItsHitPointsAreUsedUp) {
    zk::GameObject& attack = *controller().pfBossAttack;
    attack.SetActive(true);
    Frame();
    // The attack begins with 3 hit points, so hits 1 to 5 leave 2, 1, 0, −1 and −2. From the third
    // on each hit plays the final effect again, and the object is neither switched off nor
    // destroyed.
    for (int hit = 1; hit <= 5; ++hit) {
        // Counted anew before each hit, because sparks of earlier hits may still be alive.
        const std::size_t sparks = Named("HitSpark").size();
        Hit(attack);
        EXPECT_EQ(DamageOf(attack).hp, 3 - hit);
        EXPECT_TRUE(attack.activeSelf()) << "hit " << hit;
        EXPECT_FALSE(attack.pendingDestroy()) << "hit " << hit;
        EXPECT_EQ(Named("HitSpark").size(), sparks + (hit >= 3 ? 1 : 0))
            << "the final effect, at hit " << hit;
    }
}

TEST_F(BulletDamageTest, ATrapInATrappedFriendsHolderGoesWithItAndLeavesItsFriendBehind) {
    zk::GameObject& holder = MakeTarget("EnemyTrapFriend", 1, {3, 3, 0});
    // The trap stands at depth 2 inside its holder. The friend it frees has to appear at depth 0,
    // with x and y kept, and the holder must be destroyed although it took no damage itself.
    zk::GameObject& trap = MakeTarget("EnemyTrapFriend", 1, {3, 3, 2}, &holder.transform());
    DamageOf(trap).objectAfterEffect = Template("TestCombat/FreedFriend");
    Frame();
    DamageOf(trap).Damage(1);
    EXPECT_TRUE(trap.pendingDestroy());
    EXPECT_TRUE(holder.pendingDestroy()) << "the holder goes with its trap";
    Frame();
    const auto freed = Named("FreedFriend");
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(freed[0]->tag(), "FriendTrap");
    EXPECT_EQ(freed[0]->transform().position(), (zk::Vec3{3, 3, 0})) << "in the battle's plane";
}

TEST_F(BulletDamageTest, AHitFlashShowsBesideTheTargetForAMomentEvenIfTheTargetGoes) {
    zk::GameObject& target = MakeTarget("Enemy", 2, kAt);
    DamageOf(target).objectAfterEffect = Template("TestCombat/HitFlash");
    Frame();
    DamageOf(target).Damage(1);
    const auto flashes = Named("HitFlash");
    ASSERT_EQ(flashes.size(), 1u);
    // The flash stands 0.3 to the right of and above the target at (1, 2). Its removal must not
    // depend on the target, which is destroyed below while the flash still shows.
    EXPECT_NEAR(flashes[0]->transform().position().x, 1.3f, 1e-6f);
    EXPECT_NEAR(flashes[0]->transform().position().y, 2.3f, 1e-6f);
    zk::Destroy(target);
    Frame();
    Frame();
    EXPECT_TRUE(Named("HitFlash").empty());
    EXPECT_TRUE(Named("Explosion").empty()) << "no after-object is left for a survived hit";
}

TEST_F(BulletDamageTest, ABulletSpendsItselfOnOneTargetAndATargetDiesOnce) {
    // Both targets lie on the same point, and which contact is reported first is left open. The
    // checks therefore ask that exactly one is gone, not which.
    const zk::ObjectRef first = &MakeTarget("Enemy", 1, kAt);
    const zk::ObjectRef second = &MakeTarget("Enemy", 1, kAt);
    Frame();
    const int before = controller().enemyCurrent;
    Hit(*first);
    EXPECT_EQ(before - controller().enemyCurrent, 1) << "one bullet, one kill";
    // An assertion that stops the test, because the next line dereferences whichever reference is
    // left.
    ASSERT_NE(static_cast<bool>(first), static_cast<bool>(second)) << "one of the two is left";
    EXPECT_EQ(DamageOf(first ? *first : *second).hp, 1) << "untouched";

    const zk::ObjectRef lone = &MakeTarget("Enemy", 1, {-2, 2, 0});
    Frame();
    const int alive = controller().enemyCurrent;
    // Both bullets touch the target together. The first contact kills it, and the second must
    // neither count another kill nor use up its bullet.
    StillBullet({-2, 2, 0});
    StillBullet({-2, 2, 0});
    Advance(0.05f);
    EXPECT_FALSE(lone);
    EXPECT_EQ(alive - controller().enemyCurrent, 1) << "a target shot down is not shot down again";
    EXPECT_EQ(Bullets().size(), 1u) << "the second bullet flies on";
}

TEST_F(BulletDamageTest, OnlyBulletsAreActedOn) {
    zk::GameObject& target = MakeTarget("Enemy", 1, kAt);
    zk::GameObject& rock = engine.world().CreateObject("Rock");
    // The rock has a body and a trigger on the target's point, as a bullet has, so a contact by
    // itself must not cost a hit point.
    rock.AddComponent<zk::Rigidbody2D>();
    rock.AddComponent<zk::CircleCollider2D>().isTrigger = true;
    rock.transform().setPosition(kAt);
    Advance(0.1f);
    EXPECT_EQ(DamageOf(target).hp, 1);
    EXPECT_FALSE(target.pendingDestroy());
}

TEST_F(BulletDamageTest, EffectsPlayOverTheUfosAndGoAfterTheirParticlesLifetime) {
    HelperEffect::Instance().Explosion(*Template("TestCombat/Explosion"), kAt);
    const auto effects = Named("Explosion");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->transform().position(), kAt);
    const auto& particles = *effects[0]->GetComponent<zk::ParticleSystem>();
    EXPECT_EQ(particles.sortingOrder, 10);
    // Checked before the loop, which would pass without testing anything if there were no
    // particles.
    ASSERT_EQ(particles.particleCount(), 14) << "its burst";
    for (const auto& particle : particles.particles())
        EXPECT_LT(zk::Distance(particle.position, kAt), 0.01f) << "burst where it is played";
    // 0.55 s is just inside the lifetime of 0.6 s, and the further 0.1 s brings it to 0.65 s, just
    // past it.
    Advance(0.55f);
    EXPECT_EQ(Named("Explosion").size(), 1u);
    Advance(0.1f);
    EXPECT_TRUE(Named("Explosion").empty()) << "its start lifetime is 0.6 s";
}

TEST_F(BulletDamageTest, ASecondEffectSpawnerIsReportedAndTakesOver) {
    // The capture must be in place before the component is added, as the error is logged while it
    // is being added.
    const zk::LogCapture log;
    auto& second = engine.world().CreateObject("Second").AddComponent<HelperEffect>();
    EXPECT_EQ(Errors(log), std::vector<std::string>{"Multiple instances!"});
    EXPECT_EQ(&HelperEffect::Instance(), &second);
}

}  // namespace
