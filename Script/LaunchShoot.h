#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/Vec3.h"

namespace zk {
class Animator;
}

// The launcher's firing: one bullet for every touch that begins, from any finger or the mouse,
// towards that touch's own point, while play runs. The play flag is also how the other battle
// components know that play runs.
class LaunchShoot : public zk::Component {
    ZK_COMPONENT(LaunchShoot)
public:
    // Play is running: firing is allowed. Cleared when play stops, never set again in a scene.
    bool isPlayState = false;

    void Start() override;
    void Update() override;

    // Fires one bullet towards a point on the screen (pixels, origin bottom-left).
    void ShootNow(zk::Vec2 screen);

private:
    // The launcher's first child carries the launch animation.
    zk::ObjectRef pfLauncherDirection;
    zk::Animator* LauncherAnim() const;
};
