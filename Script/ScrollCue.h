#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRef.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"

// A scroll bar beside a scroll view, the cue that its list goes on beyond what shows: the thumb
// is as tall against its track as the viewport is against the content, and stands where the
// view stands in the content. The thumb is a child of the track, anchored at its bottom.
class ScrollCue : public zk::Component {
    ZK_COMPONENT(ScrollCue)
public:
    zk::ComponentRef<zk::ScrollRect> pfScroll;
    zk::ComponentRef<zk::UIRect> pfThumb;

    void VisitFields(zk::FieldVisitor& v) override;
    void Update() override;
};
