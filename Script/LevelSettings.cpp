/*
 * Hands the level settings' two values to a visitor under their field names.
 */
#include "Script/LevelSettings.h"

#include "Engine/Core/ComponentRegistry.h"

ZK_REGISTER_COMPONENT(LevelSettings);

void LevelSettings::VisitFields(zk::FieldVisitor& v) {
    v.Field("levelNumber", levelNumber);
    v.Field("levelTotalWave", levelTotalWave);
}
