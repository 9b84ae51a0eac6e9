#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/ObjectRef.h"
#include "Script/OrbitLocation.h"

// Reads a planet's wave file into the wave tables (WaveOrbit), adding to what they hold. One
// UFO per line, comma-separated, no quoting:
//
//     template,wave,fromX,fromY,toX,toY,speed,movement,centre,sense,x,y
//
// "x","y" in the last two fields sends the UFO to the goal when its wave is over; anything else
// there (such as 0,0) leaves its final point at (0, 0), and then the last field may be left
// out. Further fields are ignored. The first bad line stops
// the reading with a std::runtime_error "<file>:<line>: <reason>"; the lines before it stay in
// the tables.
class WaveFileReader {
public:
    // The game's largest wave file has 3 kB; the tables take about 16 times a file's size, so
    // a larger file is refused before it is read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    // The template a name in the first field stands for; an empty reference when the battle
    // controller's field for it is not set.
    using TemplateLookup = std::function<zk::ObjectRef(const std::string& name)>;

    WaveFileReader(std::string fileName, TemplateLookup templateOf, float xPosGoal, float yPosGoal);

    void Read(std::string_view text);

private:
    void ReadLine(std::string_view line);
    OrbitLocation ParseEntry(const std::vector<std::string_view>& fields) const;
    void Record(const OrbitLocation& entry);

    std::string fileName_;
    TemplateLookup templateOf_;
    float xPosGoal_;
    float yPosGoal_;
    int friendCount_ = 0;
};
