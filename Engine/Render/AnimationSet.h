#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vec3.h"

namespace zk {

template <class T>
using Track = std::vector<std::pair<float, T>>;

// One trigger's animation: keyed tracks, each optional (the format is described on Animator).
struct AnimationClip {
    float duration = 0.0f;
    bool loop = false;
    Track<Vec3> position;
    Track<Vec3> rotation;
    Track<Vec3> scale;
    Track<Color> color;
    Track<std::string> sprite;
};

// The clips of one animation file, Assets/Animations/<name>.json, by trigger name.
class AnimationSet {
public:
    // Loaded once per name and shared; null, with one warning, when missing or malformed. A
    // file that failed is read again for the next animator that asks (each animator asks once
    // per controller name), so a run started afresh reports it afresh.
    static std::shared_ptr<const AnimationSet> Load(const std::string& name);

    const AnimationClip* Find(std::string_view trigger) const;

    std::map<std::string, AnimationClip, std::less<>> clips;
};

// The track's value at time t: linear between keys, the end keys held outside them.
Vec3 Sample(const Track<Vec3>& track, float t);
Color Sample(const Track<Color>& track, float t);
// The last key at or before t (the first before it begins).
const std::string& Sample(const Track<std::string>& track, float t);

}  // namespace zk
