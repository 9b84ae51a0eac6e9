#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Tools/Synth/Song.h"

namespace zk::synth {

// Reads note files. One statement per line; a word beginning with '#' starts a comment.
//
//   tempo 120                       beats per minute
//   gain 0.8                        master gain applied to the whole mix
//   loop                            the song repeats: its last notes' tails wrap to the start
//   length 64                       length in beats (default: where the longest track ends)
//   instrument NAME WAVEFORM [attack= decay= sustain= release= gain= duty= slide= vibrato=
//                             rate= gate=]
//   pattern NAME ... end            a named run of notes for 'play'
//   track INSTRUMENT ... end        notes of one instrument, starting at beat 0
//
// Inside a track, pattern or repeat block:
//
//   C4:1 E4:1/2 G4,C5:1/2@0.7 r:2   PITCH[,PITCH...]:BEATS[@VELOCITY]; 'r' is a rest
//   play NAME [xCOUNT] [+N|-N]      a pattern, repeated COUNT times, moved by N semitones
//   repeat COUNT ... end
//
// Any fault throws NoteError naming the source and the line; a file that cannot be read throws
// std::runtime_error naming it.
class NoteParser {
public:
    static Song parse(std::string_view text, const std::string& source);
    static Song parseFile(const std::filesystem::path& file);

private:
    // A chord of pitches sounding for `beats`; no pitches is a rest.
    struct Event {
        std::vector<double> pitches;
        double beats = 0.0;
        double velocity = 1.0;
    };
    using Words = std::vector<std::string_view>;
    enum class BlockKind { Track, Pattern, Repeat };
    struct Block {
        BlockKind kind;
        std::string name;
        int count = 1;
        std::size_t instrument = 0;
        int openedOnLine = 0;
        std::vector<Event> events;
    };

    explicit NoteParser(std::string source);
    Song run(std::string_view text);
    void parseLine(std::string_view line);
    void topLevelStatement(const Words& words);
    void blockStatement(const Words& words);

    void setTempo(const Words& words);
    void setGain(const Words& words);
    void setLength(const Words& words);
    void defineInstrument(const Words& words);
    void setInstrumentValue(Instrument& instrument, std::string_view assignment) const;
    void openTrack(const Words& words);
    void openPattern(const Words& words);
    void openRepeat(const Words& words);
    void closeBlock();
    void finishTrack(const Block& track);
    void playPattern(const Words& words);
    Event parseEvent(std::string_view word) const;
    std::vector<double> parsePitches(std::string_view text) const;

    double number(std::string_view word, std::string_view what) const;
    int count(std::string_view word, std::string_view what) const;
    void expectWords(const Words& words, std::size_t expected, std::string_view usage) const;
    static const char* keywordOf(BlockKind kind);
    [[noreturn]] void fail(const std::string& message) const;

    std::string source_;
    int line_ = 0;
    Song song_;
    bool lengthGiven_ = false;
    double longestTrack_ = 0.0;
    std::map<std::string, std::vector<Event>, std::less<>> patterns_;
    std::vector<Block> blocks_;
};

}  // namespace zk::synth
