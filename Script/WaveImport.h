#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/TextAsset.h"

// Reads the planet's wave file into the wave tables (WaveOrbit) when the battle controller
// asks. The template names of the file stand for the battle controller's template fields.
class WaveImport : public zk::Component {
    ZK_COMPONENT(WaveImport)
public:
    // The object carrying the OrbitController whose templates the file names.
    zk::ObjectRef orbitControl;
    zk::TextAsset taLevelText;

    void VisitFields(zk::FieldVisitor& v) override;

    // Empties the tables and fills them from taLevelText; lines ending in "x","y" send their
    // UFO to the goal. A bad line throws std::runtime_error naming the file and line, leaving
    // the lines before it in the tables.
    void PopulateWaves(float xPosGoal, float yPosGoal);

private:
    // The battle controller's template of that name, exactly as spelled; pfEnemy for any other.
    zk::ObjectRef getPrefabName(const std::string& pfName) const;
};
