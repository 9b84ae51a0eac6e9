#include "Script/LevelSettings.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectRef.h"

ZK_REGISTER_COMPONENT(LevelSettings);

LevelSettings& LevelSettings::Instance() {
    if (!instance_) throw zk::NullReference("no LevelSettings are registered");
    return *instance_;
}

// A component can go without OnDestroy (its world torn down at once), so the registration is
// withdrawn here rather than there.
LevelSettings::~LevelSettings() {
    if (instance_ == this) instance_ = nullptr;
}

void LevelSettings::VisitFields(zk::FieldVisitor& v) {
    v.Field("levelNumber", levelNumber);
    v.Field("levelTotalWave", levelTotalWave);
}

void LevelSettings::Awake() {
    if (instance_) zk::Log::Error("Multiple instances!");
    instance_ = this;
}
