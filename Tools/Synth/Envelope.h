#pragma once

namespace zk::synth {

// Attack-decay-sustain-release loudness curve. Times are in seconds, `sustain` is the level
// (0 to 1) held after the decay until the note's gate closes.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;

    // Loudness at `t` seconds after the note began, its gate having been open `gateSeconds`.
    double level(double t, double gateSeconds) const;

private:
    double heldLevel(double t) const;
};

}  // namespace zk::synth
