#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"

// The battle's top bar. So far it only holds the state the battle controller reads and writes;
// the countdown, the corner layout and the checkpoint menu come with the combat work.
class MenuTop : public zk::Component {
    ZK_COMPONENT(MenuTop)
public:
    // Seconds of level time left.
    float Timer = 180.0f;
    // The score text, written by the battle controller.
    zk::ObjectRef tmScore;
    // A flash over the score, shown for a moment when the score changes.
    zk::ObjectRef pfScoreEffect;

    void VisitFields(zk::FieldVisitor& v) override;
};
