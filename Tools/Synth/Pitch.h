#pragma once

#include <optional>
#include <string_view>

namespace zk::synth {

// "C4" is 60, "A4" 69, "F#3" 54, "Bb2" 46: a letter, at most one sharp (#) or flat (b), and an
// octave from 0 to 9.
std::optional<int> midiFromNoteName(std::string_view name);

double frequencyOfMidi(double midi);

}  // namespace zk::synth
