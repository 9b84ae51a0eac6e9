#include "Script/MenuTop.h"

#include "Engine/Core/ComponentRegistry.h"

ZK_REGISTER_COMPONENT(MenuTop);

void MenuTop::VisitFields(zk::FieldVisitor& v) {
    v.Field("Timer", Timer);
    v.Field("tmScore", tmScore);
    v.Field("pfScoreEffect", pfScoreEffect);
}
