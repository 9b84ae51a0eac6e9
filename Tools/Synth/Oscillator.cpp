#include "Tools/Synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk::synth {

namespace {

// Noise changes value this many times per period of the note's frequency.
constexpr double kNoiseClocksPerCycle = 16.0;

// Correction that rounds off a unit step at phase 0 over one sample either side.
double polyBlep(double phase, double increment) {
    if (phase < increment) {
        const double x = phase / increment;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double x = (phase - 1.0) / increment;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Waveform waveform, double duty, int sampleRate)
    : waveform_(waveform), duty_(duty), sampleRate_(sampleRate) {}

double Oscillator::square(double increment) const {
    double value = phase_ < duty_ ? 1.0 : -1.0;
    value += polyBlep(phase_, increment);
    value -= polyBlep(wrap(phase_ - duty_), increment);
    // A narrow pulse is centred on zero, so its offset does not thump at every note start, and
    // scaled so that its taller side still peaks at 1.
    return (value - (2.0 * duty_ - 1.0)) / (2.0 * std::max(duty_, 1.0 - duty_));
}

double Oscillator::saw(double increment) const {
    return 2.0 * phase_ - 1.0 - polyBlep(phase_, increment);
}

double Oscillator::noise(double increment) {
    noisePhase_ += increment * kNoiseClocksPerCycle;
    if (noisePhase_ >= 1.0) {
        noisePhase_ -= std::floor(noisePhase_);
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        noiseValue_ = static_cast<double>(noiseState_) / 2147483648.0 - 1.0;
    }
    return noiseValue_;
}

double Oscillator::next(double frequency) {
    const double increment = frequency / sampleRate_;
    double value = 0.0;
    switch (waveform_) {
        case Waveform::Square:
            value = square(increment);
            break;
        case Waveform::Triangle:
            value = 1.0 - 4.0 * std::abs(phase_ - 0.5);
            break;
        case Waveform::Saw:
            value = saw(increment);
            break;
        case Waveform::Sine:
            value = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Waveform::Noise:
            value = noise(increment);
            break;
    }
    phase_ = wrap(phase_ + increment);
    return value;
}

}  // namespace zk::synth
