#pragma once

#include "Engine/Core/Component.h"

// Values a scene sets for its screens; the one created last is the one in use.
class ConfigCommon : public zk::Component {
    ZK_COMPONENT(ConfigCommon)
public:
    // Throws zk::NullReference while no configuration object exists.
    static ConfigCommon& ConfigInstance();

    // Lives given for one advert watched to the end.
    int lifeAd = 0;

    ~ConfigCommon() override;
    void VisitFields(zk::FieldVisitor& v) override { v.Field("lifeAd", lifeAd); }
    void Awake() override;
};
