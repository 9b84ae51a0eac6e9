#pragma once

#include <cstdint>

#include "Tools/Synth/Waveform.h"

namespace zk::synth {

// One voice's tone generator. Square and saw are band-limited (PolyBLEP) so high notes do not
// alias into a whine at the low sample rate; noise is a sample-and-hold whose clock follows the
// note's pitch, so a higher note gives a brighter hiss.
class Oscillator {
public:
    Oscillator(Waveform waveform, double duty, int sampleRate);

    // Next sample in [-1, 1] at the given frequency, which may change from sample to sample.
    double next(double frequency);

private:
    double square(double increment) const;
    double saw(double increment) const;
    double noise(double increment);

    Waveform waveform_;
    double duty_;
    double sampleRate_;
    double phase_ = 0.0;
    std::uint32_t noiseState_ = 0x2545F491u;
    double noiseValue_ = 0.0;
    double noisePhase_ = 1.0;
};

}  // namespace zk::synth
