#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/TextAsset.h"
#include "Script/WaveFileReader.h"

// Reads the planet's wave file into the wave tables (WaveOrbit) when the battle controller
// asks, with the controller's lookup of the templates that the file's names stand for.
class WaveImport : public zk::Component {
    ZK_COMPONENT(WaveImport)
public:
    // The object carrying the battle controller, as the battle scenes link it; the reading
    // itself takes its templates from the caller.
    zk::ObjectRef orbitControl;
    zk::TextAsset taLevelText;

    void VisitFields(zk::FieldVisitor& v) override;

    // Empties the tables and fills them from taLevelText; lines ending in "x","y" send their
    // UFO to the goal. A bad line throws std::runtime_error naming the file and line, leaving
    // the lines before it in the tables.
    void PopulateWaves(const WaveFileReader::TemplateLookup& templateOf, float xPosGoal,
                       float yPosGoal);
};
