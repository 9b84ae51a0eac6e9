#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/Vec3.h"
#include "Script/TargetMotion.h"

class BulletDamage;
class LaunchShoot;
class ShotPath;

namespace zk {
class Engine;
class GameObject;
}  // namespace zk

// The built-in player behind --autoplay, for demonstrations, level tests, benchmarks and the
// soak. Before every frame it looks at the scene and touches the screen as a person would,
// through the engine's pointer events only: it taps "Finish" once the winner display is up,
// "Continue" once the checkpoint menu offers it, and on the level screen "Next" or else
// "Restart", so that an unattended run goes on from planet to planet and then replays the last.
// Otherwise, while play runs, it fires at a live counted enemy, leading a moving one so that the
// bullet meets it, and never along a path that would hit a friend. When a wave ends it holds its
// fire until the friends that were waiting have flown home, as their flight home is too sudden
// to be foreseen from their motion.
class Autoplayer {
public:
    // A step for one run's back end, with a player of its own.
    static std::function<void(zk::Engine&)> RunStep();

    // Feeds this frame's touch, if any. Runs once before every frame of a run; a step that does
    // not follow the frame after the previous one starts afresh (another run or engine).
    void Step();

private:
    struct Target {
        const zk::GameObject* object;
        const BulletDamage* damage;
        TargetMotion motion;
        float radius;
        bool still;
    };
    struct Homecoming {
        float since;
        bool started;
    };

    void StartAfresh();
    void Observe(float frameSeconds);
    void WatchHomecomings();
    bool TapControl(std::string_view tag);
    void Shoot(const LaunchShoot& launcher, float frameSeconds);
    bool Covered(const Target& enemy, int damagePerBullet);
    bool Safe(const ShotPath& path, const Target& aimedAt, float bulletRadius) const;
    void Tap(zk::Vec3 world);

    std::vector<Target> enemies_;
    // Friends, and traps that leave one behind when they break.
    std::vector<Target> friends_;
    // Where each target stood at the previous step.
    std::unordered_map<zk::ObjectId, zk::Vec3> seen_;
    // For each enemy fired at, the game times by which its bullets should have met it.
    std::unordered_map<zk::ObjectId, std::vector<float>> inFlight_;
    // The battle's current wave at the previous step; -1 before the first.
    int wave_ = -1;
    // Friends that were waiting when their wave ended, by the time it ended: they may set off
    // home at any moment and cross the whole field within a few frames.
    std::unordered_map<zk::ObjectId, Homecoming> homecomings_;
    long long lastFrame_ = -1;
    // The previous step tapped: the tap's release takes the coming frame, and a new press in
    // it would be lost.
    bool tapped_ = false;
};
