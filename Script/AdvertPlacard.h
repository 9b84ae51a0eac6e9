#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRef.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"

// The advert stand-in on the screen: while the advertising service shows an advert, a canvas
// above every other one covers the whole screen with the game's own art, the seconds left and,
// once the service allows it, a skip control. Its backdrop catches every touch, so nothing
// under it can be used while the advert plays.
class AdvertPlacard : public zk::Component {
    ZK_COMPONENT(AdvertPlacard)
public:
    zk::ComponentRef<zk::Canvas> pfPlacard;
    zk::ObjectRef tmCountdown;
    zk::ComponentRef<zk::Button> pfSkip;

    void VisitFields(zk::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
