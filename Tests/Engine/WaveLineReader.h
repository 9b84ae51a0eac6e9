#pragma once

#include <string>
#include <string_view>
#include <vector>

// One UFO line of a wave file, as the level designer wrote it.
struct WaveLine {
    int lineNumber = 0;
    std::string templateName;
    int wave = 0;
    double fromX = 0;
    double fromY = 0;
    double toX = 0;
    double toY = 0;
    double speed = 0;
    // "rotate", "moveX", "moveY" or "idle"; a number in the file is turned into its name.
    std::string movement;
    double centre = 0;
    int sense = 0;
    // Ends in "x","y": flies to the launcher when its wave is over.
    bool home = false;
};

// The level designers' own strict reading of a wave file, kept apart from the game's reader so
// that the level tests check the files rather than the code: 11 or 12 comma-separated fields
// per line, one of the fifteen template names, whole numbers in fields 1 and 9, decimal
// numbers with a point in fields 2 to 6 and 8 (and 10 and 11 unless they are "x","y"), a
// movement name or number in field 7, a positive speed, no blank lines except the end of the
// file. Throws std::runtime_error "line N: <reason>" at the first line that breaks a rule.
std::vector<WaveLine> ReadWaveLines(std::string_view text);
