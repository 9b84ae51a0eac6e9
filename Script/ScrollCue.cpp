/*
 * Sizes and places the thumb afresh every frame from the heights of the viewport, the content and
 * the track, so it follows changes in any of them.
 */
#include "Script/ScrollCue.h"

#include <algorithm>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Script/RequiredComponent.h"

ZK_REGISTER_COMPONENT(ScrollCue);

void ScrollCue::VisitFields(zk::FieldVisitor& v) {
    v.Field("pfScroll", pfScroll);
    v.Field("pfThumb", pfThumb);
}

void ScrollCue::Update() {
    const float viewport =
        RequiredComponent<zk::UIRect>(pfScroll->gameObject()).designRect().height;
    const float content = pfScroll->content->designRect().height;
    const zk::UIRect& track =
        RequiredComponent<zk::UIRect>(pfThumb->transform().parent()->gameObject());
    const float trackHeight = track.designRect().height;
    // A viewport of 400 over content of 1600 gives 0.25. Content that fits, or has no height,
    // gives 1 and a thumb filling the track.
    const float shown = content > 0.0f ? std::min(viewport / content, 1.0f) : 1.0f;
    const float thumbHeight = trackHeight * shown;
    pfThumb->sizeDelta.y = thumbHeight;
    // The thumb travels the track it leaves free: track 400, thumb 100 and position 0.5 put it at
    // 150.
    pfThumb->anchoredPosition.y = (trackHeight - thumbHeight) * pfScroll->normalizedPosition();
}
