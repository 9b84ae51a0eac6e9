/*
 * Moves one clip at a time along its clock and writes the sampled tracks to the object's transform
 * and sprite. SetTrigger starts a clip, Update advances and ends it, and both go through Apply,
 * which needs playing_ to name a clip of the loaded set. Values are combined with a stored base
 * pose and not with the last frame's, so nothing accumulates.
 */
#include "Engine/Render/Animator.h"

#include <cmath>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WarnOnce.h"
#include "Engine/Render/AnimationSet.h"
#include "Engine/Render/SpriteRenderer.h"

namespace zk {

ZK_REGISTER_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::VisitFields(FieldVisitor& v) {
    v.Field("controller", controller);
    v.Field("startTrigger", startTrigger);
}

void Animator::Start() {
    if (!startTrigger.empty()) SetTrigger(startTrigger);
}

// Follows changes of `controller` at run time. The name is remembered even when loading gives
// null, so a failed load is not repeated each frame.
const AnimationSet* Animator::Set() {
    if (controller != loadedController_) {
        loadedController_ = controller;
        set_ = controller.empty() ? nullptr : AnimationSet::Load(controller);
    }
    return set_.get();
}

void Animator::SetTrigger(std::string_view name) {
    const AnimationSet* set = Set();
    if (!set) return;
    if (!set->Find(name)) {
        WarnOnce("animations \"" + controller + "\" have no trigger \"" + std::string(name) + "\"");
        return;
    }
    // Only an idle object's pose is taken as the base. Taken in mid-clip, a scale already at 1.5
    // would be multiplied by 1.5 again and grow to 2.25.
    if (playing_.empty()) {
        const Transform& t = transform();
        const auto* sprite = GetComponent<SpriteRenderer>();
        base_ = {t.localPosition(), t.localRotation(), t.localScale(),
                 sprite ? sprite->color : Color{}};
    }
    playing_ = std::string(name);
    elapsed_ = 0.0f;
    Apply(0.0f);
}

void Animator::Update() {
    if (playing_.empty()) return;
    const AnimationClip* clip = Set() ? set_->Find(playing_) : nullptr;
    if (!clip) {
        playing_.clear();
        return;
    }
    elapsed_ += Time::deltaTime();
    // A loop wraps its clock: 0.7 s into a 0.3 s clip samples 0.1. One with no duration ends at
    // once through the next branch.
    if (clip->loop && clip->duration > 0.0f) {
        Apply(std::fmod(elapsed_, clip->duration));
    } else if (elapsed_ >= clip->duration) {
        // Sampling exactly at the end makes the final pose independent of frame length. It must
        // precede the clear, as Apply looks the clip up by playing_.
        Apply(clip->duration);
        playing_.clear();
    } else {
        Apply(elapsed_);
    }
}

void Animator::Apply(float t) {
    const AnimationClip& clip = *set_->Find(playing_);
    Transform& transform = this->transform();
    // Sample needs a key, and a property without a track keeps whatever other code gave it.
    if (!clip.position.empty())
        transform.setLocalPosition(base_.position + Sample(clip.position, t));
    if (!clip.rotation.empty()) {
        transform.setLocalRotation(base_.rotation * Quat::Euler(Sample(clip.rotation, t)));
    }
    if (!clip.scale.empty()) transform.setLocalScale(Scale(base_.scale, Sample(clip.scale, t)));
    auto* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    if (!clip.color.empty()) {
        const Color c = Sample(clip.color, t);
        sprite->color = {base_.color.r * c.r, base_.color.g * c.g, base_.color.b * c.b,
                         base_.color.a * c.a};
    }
    if (!clip.sprite.empty()) sprite->sprite = Sample(clip.sprite, t);
}

}  // namespace zk
