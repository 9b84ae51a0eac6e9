#include "Script/CagedFriends.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "Engine/Core/Assets.h"
#include "Engine/Core/FieldLines.h"
#include "Engine/Core/Log.h"

std::string CagedFriends::WaveFileOf(int level) {
    if (level < 0) return "Waves/Level_" + std::to_string(-level) + ".txt";
    char name[32];
    std::snprintf(name, sizeof name, "Waves/Level%02d.txt", level);
    return name;
}

// A file that cannot be read is the battle's to report in full; the level screen still lays
// itself out, without the hint.
bool CagedFriends::OnPlanet(int level) {
    const std::string file = WaveFileOf(level);
    if (!zk::Assets::Find(file)) return false;
    std::string text;
    try {
        text = zk::Assets::ReadText(file);
    } catch (const std::runtime_error& e) {
        zk::Log::Error(e.what());
        return false;
    }
    for (const std::string_view line : zk::FieldLines::Lines(text)) {
        if (zk::FieldLines::Fields(line, ',').front() == kTemplateName) return true;
    }
    return false;
}
