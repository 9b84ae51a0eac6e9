// The game's real battle scenes, headless: each planet's scene is whole, the UFO templates are
// built as the wave files count them, a trapped friend outlives its trap, boss attacks take
// bullets without going, and the launcher's bullets reach as far as the levels need.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Text/FontLibrary.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Store/Prefs.h"
#include "Script/BulletDamage.h"
#include "Script/BulletShot.h"
#include "Script/CagedFriends.h"
#include "Script/GroupMovement.h"
#include "Script/HelperGeneral.h"
#include "Script/LaunchBullet.h"
#include "Script/LevelSettings.h"
#include "Script/OrbitController.h"
#include "Script/StoredKeys.h"
#include "Script/Tags.h"
#include "Script/WaveOrbit.h"
#include "Tests/FrontEndScenario.h"
#include "Tests/Levels/WaveTemplateFacts.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/Localizer.h"

namespace {

// One row for each battle scene: the level number to store before opening it, and the wave file
// and planet picture it must then show.
struct BattleScene {
    const char* scene;
    int level;
    const char* waveFile;
    const char* planet;
};

constexpr BattleScene kBattleScenes[] = {
    {"Scene1", 1, "Waves/Level01.txt", "Item/Planet01"},
    {"Scene2", 2, "Waves/Level02.txt", "Item/Planet02"},
    {"Scene3", 3, "Waves/Level03.txt", "Item/Planet03"},
    {"Scene4", 4, "Waves/Level04.txt", "Item/Planet04"},
    {"Scene5", 5, "Waves/Level05.txt", "Item/Planet05"},
    {"Scene6", 6, "Waves/Level06.txt", "Item/Planet06"},
    {"Scene7", 7, "Waves/Level07.txt", "Item/Planet07"},
    {"Scene8", 8, "Waves/Level08.txt", "Item/Planet08"},
    {"Scene9", 9, "Waves/Level09.txt", "Item/Planet09"},
    {"Scene10", 10, "Waves/Level10.txt", "Item/Planet10"},
    {"Scene11", 11, "Waves/Level11.txt", "Item/Planet11"},
    {"Scene12", 12, "Waves/Level12.txt", "Item/Planet12"},
    // The extra level borrows planet 11's picture, as the level screen shows it.
    {"Scene_1", -1, "Waves/Level_1.txt", "Item/Planet11"},
};

// The order matters: the list is compared as a whole with the clips on the top bar, in the order
// of its audio sources.
const std::vector<std::string> kTunes{"Music/Wave1", "Music/Wave2", "Music/Wave3", "Music/Wave4",
                                      "Music/Wave5", "Music/Wave6", "Music/Winner"};

class BattleScenesTest : public FrontEndScenario {
protected:
    // The level and a full set of lives are stored before the scene opens, so a test that opens
    // several battles starts each one from the same state.
    void OpenBattle(const BattleScene& battle) {
        zk::Prefs::SetInt(StoredKeys::LevelNumber, battle.level);
        zk::Prefs::SetInt(StoredKeys::LifeNumber, HelperGeneral::lifeNumber);
        Open(battle.scene);
        Step();
    }
    // Finds the row by its scene's name. FAIL leaves only this function, so a test that gives an
    // unknown name is marked failed but runs on.
    void OpenBattle(const char* scene) {
        for (const BattleScene& battle : kBattleScenes) {
            // Made a std::string because comparing two char pointers would compare addresses, not
            // text.
            if (std::string(battle.scene) == scene) return OpenBattle(battle);
        }
        FAIL() << "no battle scene " << scene;
    }

    // Looked up on each call, because the controller belongs to the open scene; a reference kept
    // from an earlier scene must not be used after another is opened.
    static OrbitController& Battle() {
        return *zk::GameObject::FindWithTag(Tags::GameController)->GetComponent<OrbitController>();
    }

    // Every hit target of an object's tree.
    static std::vector<BulletDamage*> TargetsIn(const zk::GameObject& root) {
        // Walks depth first, the object's own target before those of its children, since the
        // target may sit on a child of the UFO's root.
        std::vector<BulletDamage*> targets;
        if (auto* own = root.GetComponent<BulletDamage>()) targets.push_back(own);
        for (zk::Transform* child : root.transform().children()) {
            for (BulletDamage* target : TargetsIn(child->gameObject())) targets.push_back(target);
        }
        return targets;
    }

    // Shoots down every counted enemy in play as its hit handling would.
    static void ShootDownCountedEnemies() {
        // The targets are gathered first and damaged afterwards, so the list of live objects is
        // not being walked while the kills act on it.
        std::vector<BulletDamage*> enemies;
        for (zk::GameObject* object : zk::World::Current().liveObjects()) {
            auto* target = object->GetComponent<BulletDamage>();
            // Templates that are switched off and enemies already on their way out are passed
            // over, so that no enemy is shot down twice.
            if (target && object->activeInHierarchy() && !object->pendingDestroy() &&
                Tags::IsCountedEnemy(object->tag()))
                enemies.push_back(target);
        }
        // Damage equal to the remaining hit points is just enough for the kill, whatever the kind
        // of enemy.
        for (BulletDamage* enemy : enemies) enemy->Damage(enemy->hp);
    }

    // Only x and y are compared, each to within a thousandth of a unit; the depth is ignored.
    static bool Near(zk::Vec3 a, zk::Vec3 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    }
};

// The look BulletDamage gives a target with this many hit points left.
const std::string& LookFor(const BulletDamage& target, int left) {
    // One hit point left has no case of its own and takes the plain enemySprite, as does any
    // number above 6. The result refers to the target's own field, so it must not outlive the
    // target.
    switch (left) {
        case 2:
            return target.enemySprite2;
        case 3:
            return target.enemySprite3;
        case 4:
            return target.enemySprite4;
        case 5:
            return target.enemySprite5;
        case 6:
            return target.enemySprite6;
        default:
            return target.enemySprite;
    }
}

TEST_F(BattleScenesTest, EveryBattleSceneLoadsWholeWithItsWavesPlanetTunesAndTemplates) {
    for (const BattleScene& battle : kBattleScenes) {
        SCOPED_TRACE(battle.scene);
        // The capture starts before the scene is opened, so errors logged while loading are caught
        // too, and each scene gets a fresh one.
        zk::LogCapture sceneLog;
        OpenBattle(battle);
        Wait(1.0f);
        // Stops the test here if another scene is open, as the checks below would read the wrong
        // battle.
        ASSERT_EQ(Scene(), battle.scene);
        for (const zk::LogLine& line : sceneLog.lines()) {
            if (line.level == zk::LogLevel::Error) ADD_FAILURE() << "error logged: " << line.text;
        }

        OrbitController& controller = Battle();
        EXPECT_EQ(controller.waveImport->taLevelText.name(), battle.waveFile);
        EXPECT_EQ(CagedFriends::WaveFileOf(battle.level), battle.waveFile)
            << "the level screen's cages hint reads the battle's own file";
        // Has to be an ASSERT: the check of levelTotalWave below reads the last entry, which an
        // empty list does not have.
        ASSERT_FALSE(WaveOrbit::OrbitWaves().empty())
            << "no wave was read from " << battle.waveFile;
        // Set if an entry of any wave uses a template tagged as a trapped friend. This is worked
        // out from the waves themselves, to be compared with what CagedFriends says of the planet.
        bool caged = false;
        for (const auto& [wave, entries] : WaveOrbit::OrbitWaves()) {
            for (const OrbitLocation& entry : entries)
                caged = caged || entry.preFab->CompareTag(Tags::EnemyTrapFriend);
        }
        EXPECT_EQ(CagedFriends::OnPlanet(battle.level), caged);
        // The last key is the highest wave number, so a scene whose file ends at wave 6 must say
        // 6.
        EXPECT_EQ(LevelSettings::Instance().levelTotalWave, WaveOrbit::OrbitWaves().rbegin()->first)
            << "levelTotalWave must be the wave file's last wave";
        // No friend is rescued yet, so the score starts at zero out of the planet's total.
        EXPECT_EQ(TextOf("MenuBar/Score"),
                  "0/" + std::to_string(HelperGeneral::Instance().GetTotalFriend(battle.level)))
            << "the score shows the planet's friends to rescue";
        EXPECT_EQ(controller.pfPlanet->GetComponent<zk::SpriteRenderer>()->sprite, battle.planet);

        std::vector<std::string> tunes;
        for (const zk::AudioSource* tune : controller.menuBar->GetComponents<zk::AudioSource>())
            tunes.push_back(tune->clip());
        EXPECT_EQ(tunes, kTunes)
            << "the top bar carries the tunes of waves 1 to 6, then the winner";

        for (const OrbitController::UfoTemplate& ufo : OrbitController::UfoTemplates()) {
            // The template table holds pointers to the controller's members, so each name is
            // checked against the field it stands for in this scene.
            const zk::ObjectRef& kind = controller.*ufo.field;
            ASSERT_TRUE(kind) << ufo.name << " is not set";
            EXPECT_EQ(kind->tag(), FindWaveTemplate(ufo.name)->tag) << ufo.name;
        }
    }
}

TEST_F(BattleScenesTest, UfoTemplatesAreBuiltAsTheWaveFilesCountThem) {
    OpenBattle("Scene1");
    // The layer is looked up by name, so the test does not depend on its number.
    const int targetLayer = *zk::ProjectSettings::Get().PhysicsLayer("Target");
    for (const OrbitController::UfoTemplate& ufo : OrbitController::UfoTemplates()) {
        SCOPED_TRACE(ufo.name);
        const WaveTemplateFacts& facts = *FindWaveTemplate(ufo.name);
        const zk::GameObject& kind = *(Battle().*ufo.field);
        EXPECT_NE(kind.GetComponent<GroupMovement>(), nullptr)
            << "a UFO without a GroupMovement stalls the battle once it arrives";

        // The whole tree is searched, so a second target hidden on a child would be found and fail
        // the next line.
        const std::vector<BulletDamage*> targets = TargetsIn(kind);
        ASSERT_EQ(targets.size(), 1u) << "expected one hit target in the template";
        const BulletDamage& target = *targets.front();
        const zk::GameObject& body = target.gameObject();
        EXPECT_EQ(body.tag(), facts.tag) << "the object shot down carries the counting tag";
        EXPECT_EQ(body.layer(), targetLayer) << "expected the layer \"Target\"";
        // A friend can be hit as well, so it carries a BulletDamage too, but it must not be marked
        // as an enemy.
        EXPECT_EQ(target.isEnemy, facts.tag != Tags::Friend);
        // Hit points are compared for enemies only.
        if (target.isEnemy) {
            EXPECT_EQ(target.hp, facts.hitPoints);
        }

        const auto* collider = body.GetComponent<zk::CircleCollider2D>();
        ASSERT_NE(collider, nullptr) << "expected a circle trigger";
        EXPECT_TRUE(collider->isTrigger);
        // The radius must lie above 0 and at most at the drawn UFO's radius, so that a bullet can
        // hit it but does not hit empty space beside it.
        EXPECT_GT(collider->radius, 0.0f);
        EXPECT_LE(collider->radius, facts.radius) << "the trigger reaches past the drawn UFO";

        EXPECT_FALSE(body.GetComponent<zk::SpriteRenderer>()->sprite.empty());
        // Checks the looks after a hit. With 3 hit points these are the looks for 1 and 2 left;
        // the full count is left out, as the starting sprite is checked above, and a UFO with 1
        // hit point needs none.
        for (int left = 1; left < target.hp; ++left)
            EXPECT_FALSE(LookFor(target, left).empty())
                << "no look for " << left << " hit points left";
    }
}

TEST_F(BattleScenesTest, TrappedFriendOutlivesItsTrapAndFliesHomeWhenTheWaveEnds) {
    OpenBattle("Scene3");
    Wait(1.5f);
    OrbitController& controller = Battle();
    BulletDamage* trap = nullptr;
    for (zk::GameObject* object : zk::GameObject::FindGameObjectsWithTag(Tags::EnemyTrapFriend)) {
        // The first trap found is kept and the others are ignored.
        if (!trap) trap = object->GetComponent<BulletDamage>();
    }
    ASSERT_NE(trap, nullptr) << "wave 1 of planet 3 holds a trapped friend";
    // The place and the count are taken before the hit, because the trap is gone afterwards.
    const zk::Vec3 cage = trap->transform().position();
    const int enemies = controller.enemyCurrent;

    trap->Damage(trap->hp);
    Step();
    // The trap counts as one enemy and the friend inside as none, so the count falls by exactly
    // one.
    EXPECT_EQ(controller.enemyCurrent, enemies - 1);
    const std::vector<zk::GameObject*> freed =
        zk::GameObject::FindGameObjectsWithTag(Tags::FriendTrap);
    ASSERT_EQ(freed.size(), 1u) << "expected the friend to stay when its trap goes";
    // Held as a reference that turns false when the object is destroyed, because the friend is
    // looked at again seconds later.
    const zk::ObjectRef friendRef(freed.front());
    EXPECT_TRUE(Near(friendRef->transform().position(), cage))
        << "freed at (" << friendRef->transform().position().x << ", "
        << friendRef->transform().position().y << "), the trap was at (" << cage.x << ", " << cage.y
        << ")";

    // It flashes as it appears, so the player sees the friend just freed, not a target.
    zk::GameObject* flash = zk::GameObject::Find("Flash");
    // Being a child of the friend, the flash moves with it.
    ASSERT_TRUE(flash && flash->transform().parent() == &friendRef->transform());
    Step();
    EXPECT_EQ(flash->GetComponent<zk::Animator>()->playingClip(), "Freed");
    Wait(0.7f);
    EXPECT_EQ(flash->GetComponent<zk::SpriteRenderer>()->color.a, 0.0f) << "over after 0.6 s";

    // The friend flies home only when its wave ends, so the rest of the wave is shot down here.
    ShootDownCountedEnemies();
    ASSERT_EQ(controller.enemyCurrent, 0) << "every counted enemy of wave 1 can be shot down";
    Step();
    ASSERT_EQ(controller.currentWave, 2);
    // Leaves time for the flight to the launcher.
    Wait(5.0f);
    ASSERT_TRUE(friendRef) << "the freed friend went before it got home";
    // Switched off but not destroyed: the object must still exist for its position to be read
    // below.
    EXPECT_FALSE(friendRef->activeSelf()) << "a friend home is switched off";
    EXPECT_TRUE(
        Near(friendRef->transform().position(), controller.Launcher->transform().position()))
        << "expected the friend at the launcher, got (" << friendRef->transform().position().x
        << ", " << friendRef->transform().position().y << ")";
}

// Effects are copied from templates that stand off the screen and are moved to the target
// afterwards, so their particles must start where the target is, not where the template was.
TEST_F(BattleScenesTest, HitsSparkAndKillsExplodeWhereTheUfoIs) {
    OpenBattle("Scene2");
    Wait(3.0f);
    BulletDamage* diamond = nullptr;
    for (zk::GameObject* object : zk::GameObject::FindGameObjectsWithTag(Tags::Enemy)) {
        auto* target = object->GetComponent<BulletDamage>();
        // Two hit points are needed because the loop below hits twice: the first hit leaves one
        // and gives the spark, the second kills and gives the explosion.
        if (!diamond && target && target->hp == 2) diamond = target;
    }
    ASSERT_NE(diamond, nullptr) << "wave 1 of planet 2 holds diamonds";
    // The position is copied now, as the second hit destroys the UFO.
    const zk::Vec3 at = diamond->transform().position();
    for (const char* effect : {"HitSpark", "Explosion"}) {
        SCOPED_TRACE(effect);
        diamond->Damage(1);
        Step(2);
        const auto* particles = Object(effect).GetComponent<zk::ParticleSystem>();
        ASSERT_GT(particles->particleCount(), 0) << "no particles two frames after the hit";
        for (const zk::ParticleSystem::Particle& p : particles->particles()) {
            // One unit leaves room for the particles' spread and for the UFO's own movement over
            // the few frames, but not for a template standing off the screen.
            EXPECT_LT(std::hypot(p.position.x - at.x, p.position.y - at.y), 1.0f)
                << "a particle at (" << p.position.x << ", " << p.position.y << "), the UFO at ("
                << at.x << ", " << at.y << ")";
        }
    }
}

TEST_F(BattleScenesTest, TheBattlesTranslatedTextsAreDrawnInTheLanguagesFont) {
    for (const zk::DeviceLanguage language :
         {zk::DeviceLanguage::Japanese, zk::DeviceLanguage::Korean, zk::DeviceLanguage::Russian}) {
        SCOPED_TRACE(static_cast<int>(language));
        // The language is chosen before the battle opens, so its texts are set in that language
        // from the start.
        GameLanguage::SelectedLanguage(language);
        OpenBattle("Scene1");
        int translated = 0;
        for (zk::GameObject* object : zk::World::Current().liveObjects()) {
            const auto* text = object->GetComponent<zk::TextMesh>();
            // Texts without a Localizer are not translated, so they say nothing about the
            // language's font.
            if (!text || !object->GetComponent<Localizer>()) continue;
            ++translated;
            EXPECT_TRUE(zk::FontLibrary::CoversText("Fonts/" + text->font, text->text))
                << object->path() << ": \"" << text->text << "\" is not covered by " << text->font;
        }
        // Without this the test would pass if no translated text were found at all.
        EXPECT_GT(translated, 0);
    }
}

TEST_F(BattleScenesTest, BossAttacksTakeBulletsWithoutGoingOrCounting) {
    OpenBattle("Scene8");
    OrbitController& controller = Battle();
    const int enemies = controller.enemyCurrent;
    // Pointers to the controller's own references are listed, so both attacks go through the same
    // steps without copying the references.
    for (const zk::ObjectRef* attack : {&controller.pfBossAttack, &controller.pfBossPowerAttack}) {
        SCOPED_TRACE((*attack)->name());
        (*attack)->SetActive(true);
        // Gives the attack a frame to start before its parts are hit.
        Step();
        const std::vector<BulletDamage*> parts = TargetsIn(**attack);
        ASSERT_FALSE(parts.empty()) << "an attack without hit targets stops no bullet";
        // Kept beside the component pointers, which could not be used to ask whether a part still
        // exists once it had been destroyed.
        std::vector<zk::ObjectRef> partObjects;
        for (BulletDamage* part : parts) {
            partObjects.emplace_back(&part->gameObject());
            EXPECT_EQ(part->gameObject().tag(), (*attack)->tag())
                << part->gameObject().path() << " would be removed by the hit that uses it up";
            // Two more than the part has left, so the hit uses it up completely and goes below
            // zero.
            part->Damage(part->hp + 2);
        }
        // Destruction takes effect at the end of a frame, so the parts are looked at only after
        // one has passed.
        Step();
        for (const zk::ObjectRef& part : partObjects) {
            EXPECT_TRUE(part && !part->pendingDestroy()) << "an attack part went";
        }
        // A hit handled like a kill would have lowered the count of live enemies, which decides
        // when the wave ends.
        EXPECT_EQ(controller.enemyCurrent, enemies);
    }
}

TEST_F(BattleScenesTest, APressFiresOneBulletWithTheLaunchAnimationThatReachesTheLevelsEnemies) {
    OpenBattle("Scene1");
    zk::GameObject& launcher = *Battle().Launcher;
    // The pointer works in screen coordinates, so a point of the battlefield is converted first.
    const zk::Vec3 sky = zk::Camera::main().WorldToScreenPoint({4.5f, 0.5f, 0.0f});
    zk::Input::PointerDown(0, {sky.x, sky.y});
    Step();
    // Objects are counted by their component, active or not, so a second bullet would be noticed
    // even if it were switched off.
    std::size_t bullets = 0;
    for (zk::GameObject* object : zk::World::Current().liveObjects())
        bullets += object->GetComponent<BulletShot>() != nullptr;
    EXPECT_EQ(bullets, 1u);
    EXPECT_EQ(Object("Launcher/Barrel").GetComponent<zk::Animator>()->playingClip(),
              "launchedBullet");

    // docs/LEVELS.md lays every enemy out to come within 8 units of the launcher.
    constexpr float kLevelsReach = 8.0f;
    const LaunchBullet& gun = *launcher.GetComponent<LaunchBullet>();
    const BulletShot& shot = *gun.bulletPrefab->GetComponent<BulletShot>();
    // Reach is speed times lifetime: at 20 units a second, for example, a bullet has to last at
    // least 0.4 s to cover 8 units.
    EXPECT_GE(gun.speed * shot.shotDuration, kLevelsReach)
        << "bullets must reach as far as the levels are laid out for";

    // Twice the radius gives the trigger's full width, the longest way a bullet can take through
    // it.
    const float smallestTrigger =
        2.0f * Battle().pfEnemy->GetComponent<zk::CircleCollider2D>()->radius;
    // The distance covered in one physics step must be less than that width. At 20 units a second
    // and steps of 0.02 s, for example, it is 0.4, so the radius would have to be above 0.2.
    EXPECT_LT(gun.speed * zk::Time::fixedDeltaTime(), smallestTrigger)
        << "a bullet stepping further than a UFO is wide can fly through it";
}

}  // namespace
