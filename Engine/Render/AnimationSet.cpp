/*
 * Parses animation files into clips of time-keyed tracks and reads values back out of those
 * tracks. A load that misses the cache goes through Read, ReadClip and ReadTrack, which leaves
 * each track sorted by time; the Sample functions depend on that order, since Around finds the
 * keys by binary search. A track must hold at least one key before it is sampled.
 */
#include "Engine/Render/AnimationSet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/Assets.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/WarnOnce.h"

namespace zk {

namespace {

using nlohmann::json;

// The time counts towards the length but is left out of the result: with count 3, [0.15, 0, 0.2,
// 0] gives {0, 0.2, 0}, and a key of another length throws.
std::vector<float> Numbers(const json& key, size_t count) {
    const auto values = key.get<std::vector<json>>();
    if (values.size() != count + 1) {
        throw std::runtime_error("a key needs a time and " + std::to_string(count) + " values");
    }
    std::vector<float> out;
    for (size_t i = 1; i < values.size(); ++i) out.push_back(values[i].get<float>());
    return out;
}

template <class T, class Make>
Track<T> ReadTrack(const json& clip, const char* name, Make make) {
    Track<T> track;
    // A track the clip lacks reads as an empty array and stays empty.
    for (const json& key : clip.value(name, json::array())) {
        track.emplace_back(key.at(0).get<float>(), make(key));
    }
    // Stable, so keys of equal time keep their file order and can make a jump: with B then C both
    // at 0.1, the value nears B before 0.1 and is C at 0.1.
    std::stable_sort(track.begin(), track.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return track;
}

Vec3 ToVec3(const json& key) {
    const auto v = Numbers(key, 3);
    return {v[0], v[1], v[2]};
}

Color ToColor(const json& key) {
    const auto v = Numbers(key, 4);
    return {v[0], v[1], v[2], v[3]};
}

AnimationClip ReadClip(const json& clip) {
    AnimationClip out;
    out.duration = clip.value("duration", 0.0f);
    out.loop = clip.value("loop", false);
    out.position = ReadTrack<Vec3>(clip, "position", ToVec3);
    out.rotation = ReadTrack<Vec3>(clip, "rotation", ToVec3);
    out.scale = ReadTrack<Vec3>(clip, "scale", ToVec3);
    out.color = ReadTrack<Color>(clip, "color", ToColor);
    out.sprite = ReadTrack<std::string>(
        clip, "sprite", [](const json& key) { return key.at(1).get<std::string>(); });
    return out;
}

// One bad key throws out of ReadClip, so the whole file is refused rather than loaded in part.
std::shared_ptr<const AnimationSet> Read(const std::string& name) {
    try {
        auto set = std::make_shared<AnimationSet>();
        const json doc = JsonText::Parse(Assets::ReadText("Animations/" + name + ".json"));
        for (const auto& [trigger, clip] : doc.items()) set->clips.emplace(trigger, ReadClip(clip));
        return set;
    } catch (const std::exception& e) {
        WarnOnce("animations \"" + name + "\" cannot be loaded: " + e.what());
        return nullptr;
    }
}

// The pair of keys around t and how far between them t lies.
template <class T>
std::tuple<const T&, const T&, float> Around(const Track<T>& track, float t) {
    const auto after =
        std::upper_bound(track.begin(), track.end(), t,
                         [](float time, const auto& key) { return time < key.first; });
    // Outside the keys both references name the same end key, so the fraction has no effect.
    if (after == track.begin()) return {after->second, after->second, 0.0f};
    if (after == track.end()) return {track.back().second, track.back().second, 0.0f};
    const auto before = after - 1;
    const float span = after->first - before->first;
    // Keys at 0 and 0.3 with t at 0.15 give the fraction 0.5.
    return {before->second, after->second, span > 0 ? (t - before->first) / span : 1.0f};
}

}  // namespace

std::shared_ptr<const AnimationSet> AnimationSet::Load(const std::string& name) {
    // Process-wide: the sets are immutable copies of files, shared by every run.
    static std::map<std::string, std::shared_ptr<const AnimationSet>> cache;
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    auto set = Read(name);
    if (set) cache.emplace(name, set);
    return set;
}

// The pointer leads into this set's map, so it must not outlive the set.
const AnimationClip* AnimationSet::Find(std::string_view trigger) const {
    const auto it = clips.find(trigger);
    return it == clips.end() ? nullptr : &it->second;
}

Vec3 Sample(const Track<Vec3>& track, float t) {
    const auto [a, b, f] = Around(track, t);
    return Lerp(a, b, f);
}

Color Sample(const Track<Color>& track, float t) {
    const auto [a, b, f] = Around(track, t);
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}

// Sprites are held, not mixed: a fraction of 0.5 still picks the earlier key. The reference is
// into the track itself.
const std::string& Sample(const Track<std::string>& track, float t) {
    const auto [a, b, f] = Around(track, t);
    return f >= 1.0f ? b : a;
}

}  // namespace zk
