#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/TextAsset.h"

// Reads the planet's wave file into the wave tables (WaveOrbit) when the battle controller
// asks. The file's template names stand for the templates of the battle controller on
// orbitControl.
class WaveImport : public zk::Component {
    ZK_COMPONENT(WaveImport)
public:
    // The object carrying the battle controller, whose template fields the names select.
    zk::ObjectRef orbitControl;
    zk::TextAsset taLevelText;

    void VisitFields(zk::FieldVisitor& v) override;

    // Empties the tables and fills them from taLevelText; lines ending in "x","y" send their
    // UFO to the goal. A bad line throws std::runtime_error naming the file and line, leaving
    // the lines before it in the tables, as does a line read without a battle controller on
    // orbitControl.
    void PopulateWaves(float xPosGoal, float yPosGoal);

private:
    // The current value of the battle controller's template field of that name, compared
    // exactly; its pfEnemy for any other name.
    zk::ObjectRef getPrefabName(const std::string& pfName) const;
};
