#include "Server/BoardCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Core/Assets.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/World.h"
#include "Script/LeaderboardIds.h"
#include "Script/Tags.h"
#include "Script/WaveFileReader.h"
#include "Script/WaveOrbit.h"

namespace zk::server {

namespace {

constexpr std::string_view kBattleScene = "Scenes/Common/Battle.json";
constexpr std::string_view kExtraLevelBoard = "zelvik.planet-1";

nlohmann::json ReadJson(std::string_view asset) {
    try {
        return nlohmann::json::parse(Assets::ReadText(asset));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string(asset) + ": " + e.what());
    }
}

// A template's tag, or its base template's when it sets none.
std::string TemplateTag(const std::string& name) {
    const nlohmann::json file = ReadJson("Templates/" + name + ".json");
    if (file.contains("tag")) return file.at("tag").get<std::string>();
    if (file.contains("template")) return TemplateTag(file.at("template").get<std::string>());
    return "Untagged";
}

// The UFO templates the battle controller names by field ("pfFriend": {"template":
// "Ufo/Friend"}), with the tag each carries: whether a wave-file line is a friend is its
// template's tag, as in the battle.
std::map<std::string, std::string> UfoTemplateTags() {
    std::map<std::string, std::string> tags;
    const nlohmann::json scene = ReadJson(kBattleScene);
    for (const nlohmann::json& object : scene.at("objects")) {
        for (const nlohmann::json& component :
             object.value("components", nlohmann::json::array())) {
            if (component.value("type", "") != "OrbitController") continue;
            for (const auto& [field, value] : component.items()) {
                if (value.is_object() && value.contains("template"))
                    tags[field] = TemplateTag(value.at("template").get<std::string>());
            }
        }
    }
    if (tags.empty()) throw std::runtime_error(std::string(kBattleScene) + ": no UFO templates");
    return tags;
}

std::string WaveFile(int level) {
    if (level < 0) return "Waves/Level_1.txt";
    char name[32];
    std::snprintf(name, sizeof name, "Waves/Level%02d.txt", level);
    return name;
}

// A template object per field, carrying its tag, for the reader's template references.
std::map<std::string, ObjectRef> TemplateObjects(World& world,
                                                 const std::map<std::string, std::string>& tags) {
    std::map<std::string, ObjectRef> templates;
    for (const auto& [field, tag] : tags) {
        GameObject& object = world.CreateTemplateObject(field);
        object.setTag(tag);
        templates[field] = &object;
    }
    return templates;
}

// Friends on the level's wave file: the wave reader counts them into its friend table, whose
// last wave holds the running total. The file is read as in a game of its own: a run whose
// tables start empty and go with it, and a world of its own for the templates.
std::int64_t FriendTotal(int level, const std::map<std::string, std::string>& templateTags) {
    const RunState run;
    World world;
    const std::map<std::string, ObjectRef> templates = TemplateObjects(world, templateTags);
    const std::string file = WaveFile(level);
    WaveFileReader reader(
        file,
        [&](const std::string& name) {
            const auto found = templates.find(name);
            return found == templates.end() ? templates.at("pfEnemy") : found->second;
        },
        0.0f, 0.0f);
    reader.Read(Assets::ReadText(file));
    const std::map<int, int>& friends = WaveOrbit::WaveFriends();
    return friends.empty()
               ? 0
               : std::max_element(friends.begin(), friends.end(), [](const auto& a, const auto& b) {
                     return a.second < b.second;
                 })->second;
}

}  // namespace

BoardCatalogue BoardCatalogue::FromAssets() {
    const std::map<std::string, std::string> templates = UfoTemplateTags();
    if (!templates.contains("pfEnemy"))
        throw std::runtime_error(std::string(kBattleScene) + ": no pfEnemy template");

    const LeaderboardIds ids =
        LeaderboardIds::Parse(Assets::ReadText(LeaderboardIds::kAsset), LeaderboardIds::kAsset);
    BoardCatalogue catalogue;
    for (int level = 1; level <= 12; ++level) {
        catalogue.boards_.push_back({ids.leaderB(level), "Planet " + std::to_string(level), level,
                                     FriendTotal(level, templates)});
    }
    catalogue.boards_.push_back(
        {std::string(kExtraLevelBoard), "Planet -1", -1, FriendTotal(-1, templates)});
    return catalogue;
}

const Board* BoardCatalogue::Find(std::string_view id) const {
    for (const Board& board : boards_) {
        if (board.id == id) return &board;
    }
    return nullptr;
}

}  // namespace zk::server
