/*
 * Refills the shared wave tables from one planet's text asset by handing its text to a
 * WaveFileReader.
 */
#include "Script/WaveImport.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Script/WaveOrbit.h"

ZK_REGISTER_COMPONENT(WaveImport);

void WaveImport::VisitFields(zk::FieldVisitor& v) {
    v.Field("orbitControl", orbitControl);
    v.Field("taLevelText", taLevelText);
}

void WaveImport::PopulateWaves(const WaveFileReader::TemplateLookup& templateOf, float xPosGoal,
                               float yPosGoal) {
    // The reader only adds, so waves of the previous planet would otherwise stay.
    WaveOrbit::Clear();
    WaveFileReader reader(taLevelText.name(), templateOf, xPosGoal, yPosGoal);
    reader.Read(taLevelText.text(WaveFileReader::kMaxFileBytes));
}
