#pragma once

#include "Engine/Core/Component.h"

// The launcher's firing component. So far it only holds the play flag; setting it when the
// launcher starts, and firing, come with the combat work.
class LaunchShoot : public zk::Component {
    ZK_COMPONENT(LaunchShoot)
public:
    // Play is running: firing is allowed. Cleared when play stops, never set again in a scene.
    bool isPlayState = false;
};
