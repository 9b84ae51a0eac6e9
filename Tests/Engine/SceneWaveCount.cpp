/*
 * Walks a scene's JSON in load order and keeps one running wave count that later data replaces.
 * SceneWaveCount feeds a single WaveCountFinder the included parts, then the scene's objects, then
 * the overrides, so this call order decides which value wins. A file that cannot be opened throws.
 */
#include "Tests/Engine/SceneWaveCount.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kDefaultWaveCount = 6;

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return json::parse(in);
}

class WaveCountFinder {
public:
    explicit WaveCountFinder(fs::path assets) : assets_(std::move(assets)) {}

    void Objects(const json& doc) {
        for (const json& object : doc.value("objects", json::array())) Object(object);
    }

    void Object(const json& object) {
        if (object.contains("template")) {
            // The template is walked before the object's own components, so a value set on the
            // object replaces the template's.
            Object(ReadJson(assets_ / "Templates" /
                            (object["template"].get<std::string>() + ".json")));
        }
        for (const json& component : object.value("components", json::array())) {
            if (component.value("type", "") == "LevelSettings") {
                // Without the field, a count found earlier stays: a template's 9 remains 9, while
                // a first LevelSettings gives 6.
                count_ = component.value("levelTotalWave", count_.value_or(kDefaultWaveCount));
            }
        }
        for (const json& child : object.value("children", json::array())) Object(child);
    }

    void Overrides(const json& doc) {
        for (const json& entry : doc.value("overrides", json::array())) {
            // An override changes a LevelSettings already found and never creates one, so
            // Overrides must run after Objects.
            if (entry.value("component", "") == "LevelSettings" && count_) {
                count_ = entry.value("fields", json::object()).value("levelTotalWave", *count_);
            }
        }
    }

    std::optional<int> count() const { return count_; }

private:
    fs::path assets_;
    std::optional<int> count_;
};

}  // namespace

std::optional<int> SceneWaveCount(const fs::path& assets, const std::string& scene) {
    const fs::path file = assets / "Scenes" / (scene + ".json");
    if (!fs::exists(file)) return std::nullopt;
    const json doc = ReadJson(file);
    WaveCountFinder finder(assets);
    for (const json& part : doc.value("include", json::array())) {
        finder.Objects(ReadJson(assets / "Scenes" / (part.get<std::string>() + ".json")));
    }
    finder.Objects(doc);
    finder.Overrides(doc);
    if (!finder.count()) throw std::runtime_error(file.string() + " holds no LevelSettings");
    return finder.count();
}
