#include "Tools/Synth/Envelope.h"

#include <algorithm>

namespace zk::synth {

double Envelope::heldLevel(double t) const {
    if (t < attack) return t / attack;
    const double intoDecay = t - attack;
    if (intoDecay < decay) return 1.0 - (1.0 - sustain) * (intoDecay / decay);
    return sustain;
}

double Envelope::level(double t, double gateSeconds) const {
    if (t < 0.0) return 0.0;
    if (t < gateSeconds) return heldLevel(t);
    const double intoRelease = t - gateSeconds;
    if (intoRelease >= release) return 0.0;
    // Releasing from wherever the gate closed avoids a jump when a note is shorter than its attack.
    return heldLevel(gateSeconds) * std::max(0.0, 1.0 - intoRelease / release);
}

}  // namespace zk::synth
