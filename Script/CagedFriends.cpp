#include "Script/CagedFriends.h"

#include <cstdio>
#include <string_view>

#include "Engine/Core/Assets.h"
#include "Engine/Core/FieldLines.h"

std::string CagedFriends::WaveFileOf(int level) {
    if (level < 0) return "Waves/Level_" + std::to_string(-level) + ".txt";
    char name[32];
    std::snprintf(name, sizeof name, "Waves/Level%02d.txt", level);
    return name;
}

bool CagedFriends::OnPlanet(int level) {
    const std::string file = WaveFileOf(level);
    if (!zk::Assets::Find(file)) return false;
    const std::string text = zk::Assets::ReadText(file);
    for (const std::string_view line : zk::FieldLines::Lines(text)) {
        if (zk::FieldLines::Fields(line, ',').front() == kTemplateName) return true;
    }
    return false;
}
