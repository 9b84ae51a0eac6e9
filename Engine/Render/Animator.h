#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Quat.h"
#include "Engine/Core/Vec3.h"

namespace zk {

class AnimationSet;

// Plays short transform and sprite animations started by named triggers. `controller` names
// Assets/Animations/<controller>.json, which maps each trigger to a clip:
//
//   {"Hit": {"duration": 0.3, "loop": false,
//            "position": [[0, 0, 0, 0], [0.15, 0, 0.2, 0]],   time, offset x y z
//            "rotation": [[0, 0, 0, 0], [0.3, 0, 0, 360]],    time, degrees about x y z
//            "scale":    [[0, 1, 1, 1], [0.3, 1.5, 1.5, 1]],  time, factors x y z
//            "color":    [[0, 1, 1, 1, 1], [0.3, 1, 1, 1, 0]], time, tint r g b a
//            "sprite":   [[0, "Fx/Spark1"], [0.1, "Fx/Spark2"]]}}  time, sprite (held)
//
// Every track is optional; values between keys are linear (a track's first and last keys
// hold before and after). Offsets, turns and factors apply to the object's local transform as
// it was when the clip began, and colour and sprite to its SpriteRenderer; when a clip that
// does not loop ends, the object is left as its last keys say. A trigger set while a clip plays
// starts its clip from the beginning. A trigger the controller lacks logs a warning once.
// `startTrigger`, when set, is triggered as the object starts (an idle loop, say).
class Animator : public Component {
    ZK_COMPONENT(Animator)
public:
    Animator();
    ~Animator() override;

    std::string controller;
    std::string startTrigger;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void SetTrigger(std::string_view name);
    bool isPlaying() const { return !playing_.empty(); }
    // The trigger whose clip plays, or the empty text.
    const std::string& playingClip() const { return playing_; }

private:
    struct Base {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Color color;
    };
    void Apply(float t);
    const AnimationSet* Set();

    std::shared_ptr<const AnimationSet> set_;
    std::string loadedController_;
    std::string playing_;
    float elapsed_ = 0.0f;
    Base base_;
};

}  // namespace zk
