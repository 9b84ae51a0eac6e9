#include "Script/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Script/BulletDamage.h"
#include "Script/BulletShot.h"
#include "Script/LaunchBullet.h"
#include "Script/LaunchShoot.h"
#include "Script/MenuTouch.h"
#include "Script/OrbitController.h"
#include "Script/RequiredComponent.h"
#include "Script/ShotPath.h"
#include "Script/Tags.h"

namespace {

constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;
// Room kept between a bullet and a friend beyond their touching distance: a little for one
// standing still, more for one moving, whose turns and speed changes the motion seen does not
// foretell.
constexpr float kStillFriendMargin = 0.1f;
constexpr float kMovingFriendMargin = 0.4f;
// Aim points and controls this far inside the screen's edge are ones a person could touch.
constexpr float kScreenMargin = 0.2f;
// A bullet that has not met its target this long after the expected time has missed it.
constexpr float kMeetingSlack = 0.1f;
// A friend released when its wave ends sets off home two frames later; one still waiting after
// this long stays where it is.
constexpr float kReleaseWait = 0.25f;
// Movement below this in a frame is standing still.
constexpr float kStillStep = 1e-4f;

float RadiusOf(const zk::GameObject& object) {
    const auto* collider = object.GetComponent<zk::Collider2D>();
    if (!collider) return 0.0f;
    const zk::Vec3 scale = object.transform().lossyScale();
    const zk::ColliderShape shape = collider->Shape({scale.x, scale.y});
    return shape.kind == zk::ColliderShape::Kind::Circle
               ? shape.halfSize.x
               : std::hypot(shape.halfSize.x, shape.halfSize.y);
}

bool Touchable(const zk::GameObject& object) {
    const auto* collider = object.GetComponent<zk::Collider2D>();
    return object.activeInHierarchy() && !object.pendingDestroy() && collider &&
           collider->enabled();
}

bool LeavesAFriend(const BulletDamage& target) {
    const zk::GameObject* left = target.objectAfterEffect.get();
    const auto* leftDamage = left ? left->GetComponent<BulletDamage>() : nullptr;
    return leftDamage && !leftDamage->isEnemy;
}

// Inside the play area, the only part of the screen where the world is drawn.
bool OnScreen(zk::Vec3 world) {
    const zk::Camera& camera = zk::Camera::main();
    const zk::PixelRect area = zk::Screen::playArea();
    const zk::Vec3 low = camera.ScreenToWorldPoint({area.x, area.y, 0.0f});
    const zk::Vec3 high =
        camera.ScreenToWorldPoint({area.x + area.width, area.y + area.height, 0.0f});
    return world.x > low.x + kScreenMargin && world.x < high.x - kScreenMargin &&
           world.y > low.y + kScreenMargin && world.y < high.y - kScreenMargin;
}

// A tap on a menu control (the pause control in the top bar) presses it instead of firing.
bool OnMenuControl(zk::Vec3 world) { return MenuTouch::ControlAt(world) != nullptr; }

const LaunchShoot* FindLauncher() {
    const zk::GameObject* launcher = zk::GameObject::FindWithTag(Tags::Player);
    return launcher ? launcher->GetComponent<LaunchShoot>() : nullptr;
}

}  // namespace

std::function<void(zk::Engine&)> Autoplayer::RunStep() {
    return [player = std::make_shared<Autoplayer>()](zk::Engine&) { player->Step(); };
}

void Autoplayer::Step() {
    const long long frame = zk::Time::frameCount();
    if (frame != lastFrame_ + 1) StartAfresh();
    lastFrame_ = frame;
    const float frameSeconds =
        zk::Time::deltaTime() > 0.0f ? zk::Time::deltaTime() : kDefaultFrameSeconds;
    Observe(frameSeconds);
    WatchHomecomings();
    if (tapped_) {
        tapped_ = false;
        return;
    }
    if (TapControl(Tags::Finish) || TapControl(Tags::Continue) || TapControl(Tags::Next) ||
        TapControl(Tags::Restart))
        return;
    const LaunchShoot* launcher = FindLauncher();
    if (launcher && launcher->isPlayState && homecomings_.empty()) Shoot(*launcher, frameSeconds);
}

void Autoplayer::StartAfresh() {
    seen_.clear();
    inFlight_.clear();
    homecomings_.clear();
    wave_ = -1;
    tapped_ = false;
}

// Enemies that need shooting down for the wave to end, and every friend, with the motion each
// showed since the previous step. An enemy seen for the first time is left for the next step,
// when its motion is known; a friend is avoided at once, as if it stood still.
void Autoplayer::Observe(float frameSeconds) {
    enemies_.clear();
    friends_.clear();
    std::unordered_map<zk::ObjectId, zk::Vec3> seen;
    for (const zk::GameObject* object : zk::World::Current().liveObjects()) {
        const auto* damage = object->GetComponent<BulletDamage>();
        if (!damage || !Touchable(*object)) continue;
        const zk::Vec3 position = object->transform().position();
        const auto before = seen_.find(object->id());
        const zk::Vec3 lastStep = before == seen_.end() ? zk::Vec3{} : position - before->second;
        seen.emplace(object->id(), position);
        const Target target{object, damage, TargetMotion::Of(*object, lastStep, frameSeconds),
                            RadiusOf(*object), lastStep.SqrMagnitude() < kStillStep * kStillStep};
        if (!damage->isEnemy || LeavesAFriend(*damage)) friends_.push_back(target);
        if (damage->isEnemy && before != seen_.end() && OrbitController::CountsAsKill(*object))
            enemies_.push_back(target);
    }
    seen_ = std::move(seen);
    // Shots at targets that have gone are forgotten, so a long session across many battles
    // does not keep a record of every enemy it ever fired at.
    std::erase_if(inFlight_, [this](const auto& entry) { return !seen_.contains(entry.first); });
}

// A wave has ended when the battle moves on from a wave it was playing; its friends may then
// leave their places, standing or in a pattern, for home. A homecoming is over once its friend
// has gone (switched off at home), has come to wait again after setting off, or never set off.
void Autoplayer::WatchHomecomings() {
    const zk::GameObject* controller = zk::GameObject::FindWithTag(Tags::GameController);
    const auto* battle = controller ? controller->GetComponent<OrbitController>() : nullptr;
    if (!battle) return;
    const bool waveEnded = wave_ >= 1 && battle->currentWave != wave_;
    wave_ = battle->currentWave;
    const float now = zk::Time::time();
    std::unordered_map<zk::ObjectId, Homecoming> homecomings;
    for (const Target& friendly : friends_) {
        const zk::ObjectId id = friendly.object->id();
        const bool waiting = friendly.still || friendly.motion.turning();
        const auto found = homecomings_.find(id);
        if (found == homecomings_.end()) {
            if (waveEnded && waiting) homecomings.emplace(id, Homecoming{now, false});
            continue;
        }
        Homecoming homecoming = found->second;
        homecoming.started = homecoming.started || !waiting;
        const bool over = homecoming.started ? waiting : now - homecoming.since > kReleaseWait;
        if (!over) homecomings.emplace(id, homecoming);
    }
    homecomings_ = std::move(homecomings);
}

bool Autoplayer::TapControl(std::string_view tag) {
    const zk::GameObject* control = zk::GameObject::FindWithTag(tag);
    if (!control || !OnScreen(control->transform().position())) return false;
    Tap(control->transform().position());
    return true;
}

// Of the enemies a bullet can reach while they are on the screen, the one it meets soonest
// along a path clear of friends.
void Autoplayer::Shoot(const LaunchShoot& launcher, float frameSeconds) {
    const LaunchBullet& gun = RequiredComponent<LaunchBullet>(launcher.gameObject());
    const zk::GameObject& bullet = *gun.bulletPrefab;
    const BulletShot& shot = RequiredComponent<BulletShot>(bullet);
    // The bullet moves from the frame after the press; its life may be a frame longer or
    // shorter than its lifetime, so meetings are planned a frame short of it and friends are
    // kept clear of it a frame beyond.
    const float reach = shot.shotDuration - frameSeconds;
    const float life = shot.shotDuration + frameSeconds;
    const zk::Vec3 muzzle = launcher.transform().position();
    const float bulletRadius = RadiusOf(bullet);
    std::vector<std::pair<ShotPath, const Target*>> shots;
    for (const Target& enemy : enemies_) {
        if (Covered(enemy, shot.damage)) continue;
        const auto path = ShotPath::Towards(enemy.motion, muzzle, gun.speed, frameSeconds, life,
                                            enemy.radius + bulletRadius);
        if (!path || path->meetingTime() - frameSeconds > reach) continue;
        const zk::Vec3 meeting = enemy.motion.At(path->meetingTime());
        if (OnScreen(meeting) && !OnMenuControl(meeting)) shots.emplace_back(*path, &enemy);
    }
    std::sort(shots.begin(), shots.end(), [](const auto& a, const auto& b) {
        return a.first.meetingTime() < b.first.meetingTime();
    });
    const auto clear = std::find_if(shots.begin(), shots.end(), [&](const auto& s) {
        return Safe(s.first, *s.second, bulletRadius);
    });
    if (clear == shots.end()) return;
    const auto& [path, enemy] = *clear;
    inFlight_[enemy->object->id()].push_back(zk::Time::time() + path.meetingTime() + kMeetingSlack);
    Tap(enemy->motion.At(path.meetingTime()));
}

// Bullets on their way already take all the enemy's hit points.
bool Autoplayer::Covered(const Target& enemy, int damagePerBullet) {
    const auto found = inFlight_.find(enemy.object->id());
    if (found == inFlight_.end()) return false;
    std::vector<float>& meetings = found->second;
    const float now = zk::Time::time();
    std::erase_if(meetings, [now](float meeting) { return meeting < now; });
    return static_cast<int>(meetings.size()) * damagePerBullet >= enemy.damage->hp;
}

// A trap that leaves its friend behind counts as a friend for every shot but those at itself:
// once it breaks, a bullet on its way through its place meets the friend instead.
bool Autoplayer::Safe(const ShotPath& path, const Target& aimedAt, float bulletRadius) const {
    return std::none_of(friends_.begin(), friends_.end(), [&](const Target& friendly) {
        const float margin = friendly.still ? kStillFriendMargin : kMovingFriendMargin;
        return friendly.object != aimedAt.object &&
               path.Passes(friendly.motion, friendly.radius + bulletRadius + margin);
    });
}

void Autoplayer::Tap(zk::Vec3 world) {
    const zk::Vec3 screen = zk::Camera::main().WorldToScreenPoint(world);
    zk::Input::PointerDown(0, {screen.x, screen.y});
    zk::Input::PointerUp(0, {screen.x, screen.y});
    tapped_ = true;
}
