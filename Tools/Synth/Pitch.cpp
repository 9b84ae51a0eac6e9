/*
 * Converts note names to MIDI numbers by adding a letter's semitone, its accidental and its
 * octave, and MIDI numbers to frequencies in equal temperament.
 */
#include "Tools/Synth/Pitch.h"

#include <cmath>
#include <string>

namespace zk::synth {

namespace {

std::optional<int> semitoneOfLetter(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<int> midiFromNoteName(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    auto semitone = semitoneOfLetter(name.front());
    if (!semitone) return std::nullopt;
    name.remove_prefix(1);
    if (name.size() == 2) {
        if (name.front() == '#') {
            *semitone += 1;
        } else if (name.front() == 'b') {
            *semitone -= 1;
        } else {
            return std::nullopt;
        }
        name.remove_prefix(1);
    }
    const char octave = name.front();
    if (octave < '0' || octave > '9') return std::nullopt;
    // An accidental may cross the octave: Cb4 gives 60 - 1 = 59, the same as B3. Results run from
    // 11 for Cb0 to 132 for B#9.
    return 12 * (octave - '0' + 1) + *semitone;
}

// Twelve semitones double the frequency, so 81 gives 880 Hz. Fractions are allowed, as slides and
// vibrato need them.
double frequencyOfMidi(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

}  // namespace zk::synth
