#include "Script/WaveImport.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Script/OrbitController.h"
#include "Script/RequiredComponent.h"
#include "Script/WaveFileReader.h"
#include "Script/WaveOrbit.h"

ZK_REGISTER_COMPONENT(WaveImport);

void WaveImport::VisitFields(zk::FieldVisitor& v) {
    v.Field("orbitControl", orbitControl);
    v.Field("taLevelText", taLevelText);
}

void WaveImport::PopulateWaves(float xPosGoal, float yPosGoal) {
    WaveOrbit::Clear();
    WaveFileReader reader(
        taLevelText.name(), [this](const std::string& name) { return getPrefabName(name); },
        xPosGoal, yPosGoal);
    reader.Read(taLevelText.text(WaveFileReader::kMaxFileBytes));
}

zk::ObjectRef WaveImport::getPrefabName(const std::string& pfName) const {
    return RequiredComponent<OrbitController>(*orbitControl).TemplateNamed(pfName);
}
