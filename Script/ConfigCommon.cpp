#include "Script/ConfigCommon.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/ObjectRef.h"
#include "Script/SceneInstance.h"

ZK_REGISTER_COMPONENT(ConfigCommon);

ConfigCommon& ConfigCommon::ConfigInstance() {
    ConfigCommon* instance = SceneInstance<ConfigCommon>::Get();
    if (!instance) throw zk::NullReference("no ConfigCommon is registered");
    return *instance;
}

// A world torn down at once calls no OnDestroy, so the registration is withdrawn here.
ConfigCommon::~ConfigCommon() { SceneInstance<ConfigCommon>::Withdraw(*this); }

void ConfigCommon::Awake() { SceneInstance<ConfigCommon>::Set(*this); }
