#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One UFO line of a wave file, as the game's WaveFileReader reads it.
struct WaveLine {
    int lineNumber = 0;
    std::string templateName;
    int wave = 0;
    double fromX = 0;
    double fromY = 0;
    double toX = 0;
    double toY = 0;
    double speed = 0;
    // "rotate", "moveX", "moveY" or "idle".
    std::string movement;
    double centre = 0;
    int sense = 0;
    // Ends in "x","y": flies to the launcher when its wave is over.
    bool home = false;
};

// The lines of a wave file in file order, read by the game's own WaveFileReader into the wave
// tables, each template name standing for one of the fifteen UFO templates. Throws the reader's
// std::runtime_error "<file>:<line>: <reason>" at the first bad line, and for a template name
// that is not one of the fifteen.
std::vector<WaveLine> ReadLevelWaves(const std::filesystem::path& file);
