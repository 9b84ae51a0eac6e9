/*
 * Takes note text through the whole synthesiser: NoteParser turns it into a Song, renderSong turns
 * the Song into float samples, and writeWav stores samples as 16-bit PCM. Malformed text must
 * raise a NoteError that names the source and line. The renderer tests work from sample positions
 * at 22050 samples per second, so their numbers change with that rate, the tempo or the envelope
 * settings. The last test runs the parser over the note files in the asset folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Tools/Synth/NoteError.h"
#include "Tools/Synth/NoteParser.h"
#include "Tools/Synth/Pitch.h"
#include "Tools/Synth/Renderer.h"
#include "Tools/Synth/WavWriter.h"

namespace zk::synth {
namespace {

// Largest absolute sample in the half-open range from..to. The end is clipped to the buffer, so
// the default covers everything, and an empty range gives 0.
float peakOf(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

// One faulty text with the 1-based line to be blamed and a fragment that the error message must
// contain.
struct BadNoteFile {
    const char* text;
    int line;
    const char* message;
};

class NoteParserErrorTest : public ::testing::TestWithParam<BadNoteFile> {};

TEST_P(NoteParserErrorTest, NamesFileAndLine) {
    const BadNoteFile& bad = GetParam();
    try {
        NoteParser::parse(bad.text, "Music/Broken.notes");
        // Reached only when parse returns normally, so a fault that is silently accepted fails
        // here.
        FAIL() << "accepted: " << bad.text;
    } catch (const NoteError& error) {
        EXPECT_EQ(error.source(), "Music/Broken.notes");
        EXPECT_EQ(error.line(), bad.line);
        const std::string what = error.what();
        const std::string prefix = "Music/Broken.notes:" + std::to_string(bad.line) + ": ";
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with check.
        EXPECT_EQ(what.rfind(prefix, 0), 0u) << what;
        EXPECT_NE(what.find(bad.message), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, NoteParserErrorTest,
    ::testing::Values(
        BadNoteFile{"tempo fast\n", 1, "tempo is not a number: 'fast'"},
        BadNoteFile{"# intro\n\ntempo 0\n", 3, "tempo must be above 0"},
        BadNoteFile{"instrument a square\ninstrument b organ\n", 2, "unknown waveform 'organ'"},
        BadNoteFile{"instrument a square sustain=2\n", 1, "'sustain' must lie between 0 and 1"},
        BadNoteFile{"instrument a square wobble=1\n", 1, "unknown instrument setting 'wobble'"},
        BadNoteFile{"instrument a square\ninstrument a sine\n", 2, "defined twice"},
        BadNoteFile{"track lead\nend\n", 1, "unknown instrument 'lead'"},
        BadNoteFile{"instrument a sine\ntrack a\n  C4:1 H4:1\nend\n", 3, "unknown note name 'H4'"},
        BadNoteFile{"instrument a sine\ntrack a\n  C4:0\nend\n", 3, "note length must be above 0"},
        BadNoteFile{"instrument a sine\ntrack a\n  C4:1/0\nend\n", 3, "not a number: '1/0'"},
        BadNoteFile{"instrument a sine\ntrack a\n  C4\nend\n", 3, "expected a note"},
        BadNoteFile{"C4:1\n", 1, "outside a track or pattern"},
        BadNoteFile{"instrument a sine\ntrack a\n  play chorus\nend\n", 3,
                    "unknown pattern 'chorus'"},
        BadNoteFile{"instrument a sine\ntrack a\n  repeat 0\n  end\nend\n", 3,
                    "repeat count must be a whole number from 1 to 1024"},
        BadNoteFile{"instrument a sine\ntrack a\n  tempo 90\nend\n", 3,
                    "not allowed inside a block"},
        BadNoteFile{"end\n", 1, "'end' without an open block"},
        BadNoteFile{"instrument a sine\n\ntrack a\n  repeat 2\n    C4:1\n  end\n", 3,
                    "'track' block is never closed"},
        BadNoteFile{"volume 3\n", 1, "unknown statement 'volume'"}),
    [](const ::testing::TestParamInfo<BadNoteFile>& instance) {
        // Several cases share a line number, so the index keeps the names unique. GoogleTest does
        // not accept spaces or punctuation in these names, which rules out using the message.
        return "Line" + std::to_string(instance.param.line) + "Case" +
               std::to_string(instance.index);
    });

// The pattern lasts one beat, so playing it twice fills beats 0 to 2, and +12 lifts C4 and E4 from
// 60 and 64 to 72 and 76. The rest moves the position to beat 3, where both chord notes start
// together and last 2 beats at velocity 0.5. That track ends at beat 5 and the bass at beat 3, so
// the song is 5 beats long.
TEST(NoteParser, ExpandsPatternsRepeatsChordsAndTransposition) {
    const Song song = NoteParser::parse(
        "tempo 90\n"
        "instrument lead square duty=0.25  # a comment after the settings\n"
        "instrument bass triangle\n"
        "pattern rise\n"
        "  C4:1/2 E4:1/2\n"
        "end\n"
        "track lead\n"
        "  play rise x2 +12\n"
        "  r:1 G4,B4:2@0.5\n"
        "end\n"
        "track bass\n"
        "  repeat 3\n"
        "    A2:1\n"
        "  end\n"
        "end\n",
        "test");
    EXPECT_DOUBLE_EQ(song.tempo, 90.0);
    ASSERT_EQ(song.instruments.size(), 2u);
    EXPECT_DOUBLE_EQ(song.instruments[0].duty, 0.25);
    EXPECT_DOUBLE_EQ(song.lengthBeats, 5.0);

    struct Expected {
        double start;
        double length;
        double pitch;
        double velocity;
        std::size_t instrument;
    };
    // Notes stay grouped by track in file order and are not sorted by time: the bass note at beat
    // 0 comes after the chord at beat 3. The last column indexes the instruments in the order they
    // were defined.
    const std::vector<Expected> expected{
        {0.0, 0.5, 72, 1.0, 0}, {0.5, 0.5, 76, 1.0, 0}, {1.0, 0.5, 72, 1.0, 0},
        {1.5, 0.5, 76, 1.0, 0}, {3.0, 2.0, 67, 0.5, 0}, {3.0, 2.0, 71, 0.5, 0},
        {0.0, 1.0, 45, 1.0, 1}, {1.0, 1.0, 45, 1.0, 1}, {2.0, 1.0, 45, 1.0, 1},
    };
    ASSERT_EQ(song.notes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(song.notes[i].startBeat, expected[i].start);
        EXPECT_DOUBLE_EQ(song.notes[i].lengthBeats, expected[i].length);
        EXPECT_DOUBLE_EQ(song.notes[i].pitch, expected[i].pitch);
        EXPECT_DOUBLE_EQ(song.notes[i].velocity, expected[i].velocity);
        EXPECT_EQ(song.notes[i].instrument, expected[i].instrument);
    }
}

TEST(Pitch, NamesAndFrequencies) {
    EXPECT_EQ(midiFromNoteName("C4"), 60);
    EXPECT_EQ(midiFromNoteName("A4"), 69);
    // The number is 12 * (octave + 1) plus the semitone above C: F#3 is 48 + 6 = 54 and Bb2 is 36
    // + 10 = 46.
    EXPECT_EQ(midiFromNoteName("F#3"), 54);
    EXPECT_EQ(midiFromNoteName("Bb2"), 46);
    EXPECT_EQ(midiFromNoteName("C0"), 12);
    // The letter must be a capital from A to G, and the octave is required and a single digit, so
    // C10 is refused.
    for (const char* bad : {"", "C", "c4", "C#", "Cx4", "C10", "H2"}) {
        EXPECT_FALSE(midiFromNoteName(bad)) << bad;
    }
    EXPECT_NEAR(frequencyOfMidi(69), 440.0, 1e-9);
    // Nine semitones below A4: 440 * 2^(-9/12) = 261.6256.
    EXPECT_NEAR(frequencyOfMidi(60), 261.6256, 1e-4);
}

// One sine note at tempo 120 lasts its beat (0.5 s) plus its release, and peaks at its gain.
TEST(Renderer, NoteHasExpectedLengthAndPeak) {
    const Song song = NoteParser::parse(
        "tempo 120\n"
        "instrument tone sine attack=0.01 decay=0 sustain=1 release=0.1 gain=0.5 gate=1\n"
        "track tone\n  A4:1\nend\n",
        "test");
    const std::vector<float> samples = renderSong(song);
    EXPECT_EQ(samples.size(), 13230u);  // ceil(0.6 s * 22050)
    EXPECT_NEAR(peakOf(samples), 0.5f, 0.002f);
    // The attack rises from silence, so the first sample is exactly 0.
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_LT(std::abs(samples.back()), 0.001f);
    // Still at full level just before the gate closes, half way through the release at 0.55 s.
    EXPECT_NEAR(peakOf(samples, 10800, 11025), 0.5f, 0.002f);
    // The release runs from 0.5 s to 0.6 s, and 0.55 s is sample 12127. A linear fall has half of
    // the 0.5 gain left there. The window of 50 samples is about one cycle of A4 (22050 / 440), so
    // it is sure to take in a crest.
    EXPECT_NEAR(peakOf(samples, 12127, 12177), 0.25f, 0.01f);
}

// The note starts at beat 3 (1.5 s, sample 33075) and its gate closes at the loop's end. Its 0.2 s
// release, 4410 samples, is added at the front instead of lengthening the buffer, so the stretch
// between the two must be exactly silent.
TEST(Renderer, LoopIsExactlyItsLengthAndWrapsTheLastTail) {
    const Song song = NoteParser::parse(
        "tempo 120\nloop\n"
        "instrument tone square release=0.2 gain=0.4 gate=1\n"
        "track tone\n  r:3 C5:1\nend\n",
        "test");
    const std::vector<float> samples = renderSong(song);
    EXPECT_EQ(samples.size(), 44100u);  // 4 beats at 0.5 s
    // The first 0.2 s are the release of the note that ends the loop.
    EXPECT_GT(peakOf(samples, 0, 2205), 0.2f);
    EXPECT_EQ(peakOf(samples, 4410, 33075), 0.0f);
}

// Four square waves at full gain can add up to far more than 1. The finished mix must peak at
// kCeiling itself, which shows it is scaled to the limit and not merely kept under it.
TEST(Renderer, LoudMixIsScaledBelowTheCeiling) {
    const Song song = NoteParser::parse(
        "instrument tone square gain=1 sustain=1\n"
        "track tone\n  C4,E4,G4,C5:2\nend\n",
        "test");
    EXPECT_NEAR(peakOf(renderSong(song)), kCeiling, 1e-6);
}

TEST(WavWriter, WritesMonoSixteenBitPcm) {
    const auto file = std::filesystem::temp_directory_path() / "zelvik-synth-test" / "tone.wav";
    // The test does not create the subfolder, so writeWav has to. The 2.0 is out of range on
    // purpose.
    writeWav(file, {0.0f, 1.0f, -1.0f, 2.0f, 0.5f}, 22050);
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    // WAV numbers are little-endian. The cast restores the sign: bytes 01 80 make 0x8001, which
    // reads as -32767.
    const auto word = [&](std::size_t at) {
        return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
    };
    EXPECT_EQ(word(22), 1);   // channels
    EXPECT_EQ(word(34), 16);  // bits per sample
    EXPECT_EQ(word(40), 10);  // data bytes
    EXPECT_EQ(word(44 + 2), 32767);
    // The scale is 32767 on both sides of zero, so -1 does not become -32768.
    EXPECT_EQ(word(44 + 4), -32767);
    EXPECT_EQ(word(44 + 6), 32767);  // clamped
    // 0.5 * 32767 = 16383.5, rounded up.
    EXPECT_EQ(word(44 + 8), 16384);
    std::filesystem::remove_all(file.parent_path());
}

// The game's own note files must all parse, and the tunes keep the lengths the game expects.
TEST(GameAudio, EveryNoteFileParsesAndTunesHaveTheirLengths) {
    const std::filesystem::path root = std::filesystem::path(ZELVIK_SOURCE_DIR) / "Assets/Audio";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".notes") continue;
        ++files;
        const Song song = NoteParser::parseFile(entry.path());
        // Beats to seconds: 64 beats at tempo 120 last 32 s.
        const double seconds = song.lengthBeats * 60.0 / song.tempo;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        if (name == "Menu") {
            EXPECT_TRUE(song.loop);
            EXPECT_GE(seconds, 30.0);
            EXPECT_LE(seconds, 40.0);
        } else if (name.rfind("Wave", 0) == 0) {
            EXPECT_TRUE(song.loop);
            EXPECT_GE(seconds, 20.0);
            EXPECT_LE(seconds, 40.0);
        } else if (name == "Winner") {
            EXPECT_FALSE(song.loop);
            EXPECT_GE(seconds, 5.0);
            EXPECT_LE(seconds, 8.0);
        }
    }
    // Without this count a missing or half-empty set of note files would pass unnoticed. Adding or
    // removing a note file means changing the number.
    EXPECT_EQ(files, 19);
}

}  // namespace
}  // namespace zk::synth
