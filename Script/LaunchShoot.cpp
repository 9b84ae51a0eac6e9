#include "Script/LaunchShoot.h"

#include "Engine/Core/ComponentRegistry.h"

ZK_REGISTER_COMPONENT(LaunchShoot);
