/*
 * Mixes a song by adding its notes one after another into a single buffer. The buffer is sized
 * first, from the same voice timing that mixing uses later. Each note gets its own oscillator,
 * whose pitch is worked out anew for every sample and whose output is shaped by the envelope.
 * Master gain and the peak limit come last, as they need the finished mix.
 */
#include "Tools/Synth/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "Tools/Synth/Oscillator.h"
#include "Tools/Synth/Pitch.h"

namespace zk::synth {

namespace {

struct Voice {
    std::size_t firstFrame;
    std::size_t frames;
    double gateSeconds;
    double soundingSeconds;
};

// At tempo 120, a one-beat note with gate 0.9 and release 0.05 has its gate open for 0.45 s and
// sounds for 0.5 s, or 11025 frames.
Voice voiceOf(const Note& note, const Instrument& instrument, double secondsPerBeat) {
    const double gate = note.lengthBeats * secondsPerBeat * instrument.gate;
    const double sounding = gate + instrument.envelope.release;
    return {static_cast<std::size_t>(std::llround(note.startBeat * secondsPerBeat * kSampleRate)),
            static_cast<std::size_t>(std::ceil(sounding * kSampleRate)), gate, sounding};
}

double pitchAt(const Note& note, const Instrument& instrument, const Voice& voice, double t) {
    const double wobble =
        instrument.vibrato * std::sin(2.0 * std::numbers::pi * instrument.vibratoRate * t);
    // The slide grows evenly: with -12, the pitch is 6 semitones down halfway through the sounding
    // time.
    return note.pitch + instrument.slide * (t / voice.soundingSeconds) + wobble;
}

// Adds one note; a looping song wraps the note's frames round to the start of the buffer.
void mixNote(const Note& note, const Instrument& instrument, const Voice& voice, bool loop,
             std::vector<float>& out) {
    Oscillator oscillator(instrument.waveform, instrument.duty, kSampleRate);
    const double gain = instrument.gain * note.velocity;
    for (std::size_t i = 0; i < voice.frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double tone = oscillator.next(frequencyOfMidi(pitchAt(note, instrument, voice, t)));
        const double sample = tone * instrument.envelope.level(t, voice.gateSeconds) * gain;
        // Without a loop this stays inside the buffer, because framesNeeded covered the end of
        // each voice.
        const std::size_t frame = voice.firstFrame + i;
        out[loop ? frame % out.size() : frame] += static_cast<float>(sample);
    }
}

std::size_t framesNeeded(const Song& song, double secondsPerBeat) {
    const auto written =
        static_cast<std::size_t>(std::llround(song.lengthBeats * secondsPerBeat * kSampleRate));
    // A loop keeps its written length so that repeats stay in time; otherwise the buffer grows to
    // hold the last release.
    if (song.loop) return written;
    std::size_t end = written;
    for (const Note& note : song.notes) {
        const Voice voice = voiceOf(note, song.instruments[note.instrument], secondsPerBeat);
        end = std::max(end, voice.firstFrame + voice.frames);
    }
    return end;
}

void applyMasterGain(double gain, std::vector<float>& samples) {
    float peak = 0.0f;
    for (float& sample : samples) {
        sample = static_cast<float>(sample * gain);
        peak = std::max(peak, std::abs(sample));
    }
    // Quiet mixes are not raised. A peak of 1.9 halves every sample, which keeps the balance
    // between notes.
    if (peak <= kCeiling) return;
    const auto scale = static_cast<float>(kCeiling / peak);
    for (float& sample : samples) sample *= scale;
}

}  // namespace

std::vector<float> renderSong(const Song& song) {
    const double secondsPerBeat = 60.0 / song.tempo;
    std::vector<float> samples(framesNeeded(song, secondsPerBeat), 0.0f);
    // A very short loop can round to no frames, and wrapping would then divide by zero.
    if (samples.empty()) return samples;
    for (const Note& note : song.notes) {
        const Instrument& instrument = song.instruments[note.instrument];
        mixNote(note, instrument, voiceOf(note, instrument, secondsPerBeat), song.loop, samples);
    }
    applyMasterGain(song.gain, samples);
    return samples;
}

}  // namespace zk::synth
