#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Tools/Synth/Envelope.h"
#include "Tools/Synth/Waveform.h"

namespace zk::synth {

struct Instrument {
    std::string name;
    Waveform waveform = Waveform::Square;
    Envelope envelope;
    double gain = 0.5;
    // Share of each period spent high; only square voices use it.
    double duty = 0.5;
    // Pitch change in semitones over the whole sounding time of a note (gate and release).
    double slide = 0.0;
    // Pitch wobble depth in semitones and its speed in hertz.
    double vibrato = 0.0;
    double vibratoRate = 5.0;
    // Share of a note's written length for which its gate stays open; the rest is articulation.
    double gate = 0.9;
};

struct Note {
    double startBeat = 0.0;
    double lengthBeats = 0.0;
    // MIDI note number: 60 is middle C, 69 the A at 440 Hz.
    double pitch = 69.0;
    double velocity = 1.0;
    std::size_t instrument = 0;
};

struct Song {
    double tempo = 120.0;
    double gain = 1.0;
    // A looping song is exactly `lengthBeats` long; tails of its last notes wrap to the start.
    bool loop = false;
    double lengthBeats = 0.0;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
};

}  // namespace zk::synth
