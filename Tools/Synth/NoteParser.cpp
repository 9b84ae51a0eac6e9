/*
 * Turns note text into a Song in one pass, a line at a time. A line is split into words, which go
 * to the top-level handlers while no block is open and to the block handlers otherwise. Block
 * handlers add events to the innermost block on a stack. Closing a block passes its events on: a
 * repeat copies them into its parent, a pattern stores them under its name, and a track lays them
 * out as timed notes. Instruments and patterns must therefore be defined above the line that uses
 * them. Faults in the text go through fail, which reports the current line number.
 */
#include "Tools/Synth/NoteParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "Engine/Core/FloatChars.h"
#include "Tools/Synth/NoteError.h"
#include "Tools/Synth/Pitch.h"

namespace zk::synth {

namespace {

// Repeats and pattern plays are expanded in place; this bounds what a typo can make us allocate.
constexpr int kMaxCount = 1024;

// The words are views into `line`, so they are valid only as long as the caller's text. A '#'
// starts a comment only at the front of a word, so the sharp in C#4:1 survives. Counting '\r' as a
// blank lets files with CRLF line ends parse the same way.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        // The last word has no blank after it, so the search returns npos; the clamp turns that
        // into the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        const std::string_view word = line.substr(at, end - at);
        if (word.front() == '#') break;
        words.push_back(word);
        at = end;
    }
    return words;
}

// The number must fill the whole text, so 1.5x is refused rather than read as 1.5. Infinities and
// NaN are refused too, since they would pass or confuse the range checks made later.
std::optional<double> plainNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = zk::FromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A decimal number or a fraction such as 3/8.
std::optional<double> numberOrFraction(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return plainNumber(text);
    // Both sides must be plain numbers: 3/8 gives 0.375, while 1/2/3 fails because 2/3 is left as
    // the bottom.
    const auto top = plainNumber(text.substr(0, slash));
    const auto bottom = plainNumber(text.substr(slash + 1));
    if (!top || !bottom || *bottom == 0.0) return std::nullopt;
    return *top / *bottom;
}

std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

NoteParser::NoteParser(std::string source) : source_(std::move(source)) {}

// A fresh parser for each call means that no instruments, patterns or line count carry over from
// an earlier text.
Song NoteParser::parse(std::string_view text, const std::string& source) {
    return NoteParser(source).run(text);
}

Song NoteParser::parseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open the note file");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

Song NoteParser::run(std::string_view text) {
    while (!text.empty()) {
        // Counted before parsing, so the first line is 1 and blank or comment lines count too.
        ++line_;
        const std::size_t end = std::min(text.find('\n'), text.size());
        parseLine(text.substr(0, end));
        // Without a newline `end` is already the text's size, and removing one more character than
        // the view holds would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (!blocks_.empty()) {
        // Points the error at the line that opened the innermost unclosed block, which helps more
        // than the last line of the text.
        line_ = blocks_.back().openedOnLine;
        fail(inQuotes(keywordOf(blocks_.back().kind)) + " block is never closed with 'end'");
    }
    // A given length wins even when the tracks run longer or shorter. The looping check comes
    // after this, so that it sees the final length.
    if (!lengthGiven_) song_.lengthBeats = longestTrack_;
    if (song_.loop && song_.lengthBeats <= 0.0) fail("a looping song needs notes or a length");
    // song_ is a member, so a plain return would copy it. The parser is not used again after this.
    return std::move(song_);
}

void NoteParser::parseLine(std::string_view line) {
    const Words words = splitWords(line);
    if (words.empty()) return;
    if (blocks_.empty()) {
        topLevelStatement(words);
    } else {
        blockStatement(words);
    }
}

void NoteParser::topLevelStatement(const Words& words) {
    const std::string_view keyword = words.front();
    if (keyword == "tempo") return setTempo(words);
    if (keyword == "gain") return setGain(words);
    if (keyword == "length") return setLength(words);
    if (keyword == "instrument") return defineInstrument(words);
    if (keyword == "track") return openTrack(words);
    if (keyword == "pattern") return openPattern(words);
    if (keyword == "loop") {
        expectWords(words, 1, "loop");
        song_.loop = true;
        return;
    }
    if (keyword == "end") fail("'end' without an open block");
    // Statements that are valid inside a block, including notes, which are recognised by their
    // colon, get a message about their place instead of being called unknown.
    if (keyword == "play" || keyword == "repeat" || keyword.find(':') != std::string_view::npos) {
        fail(inQuotes(keyword) + " outside a track or pattern");
    }
    fail("unknown statement " + inQuotes(keyword));
}

void NoteParser::blockStatement(const Words& words) {
    const std::string_view keyword = words.front();
    if (keyword == "end") {
        expectWords(words, 1, "end");
        return closeBlock();
    }
    if (keyword == "repeat") return openRepeat(words);
    if (keyword == "play") return playPattern(words);
    // Without this check a forgotten 'end' would be reported as a badly written note, since the
    // remaining words are parsed as events.
    if (keyword == "track" || keyword == "pattern" || keyword == "instrument" ||
        keyword == "tempo" || keyword == "gain" || keyword == "length" || keyword == "loop") {
        fail(inQuotes(keyword) + " is not allowed inside a block; close it with 'end' first");
    }
    for (const std::string_view word : words) blocks_.back().events.push_back(parseEvent(word));
}

void NoteParser::setTempo(const Words& words) {
    expectWords(words, 2, "tempo BEATS_PER_MINUTE");
    song_.tempo = number(words[1], "tempo");
    // The renderer divides 60 by the tempo, so 0 must not get through. A later tempo line replaces
    // an earlier one for the whole song, including tracks already read.
    if (song_.tempo <= 0.0) fail("tempo must be above 0");
}

void NoteParser::setGain(const Words& words) {
    expectWords(words, 2, "gain VALUE");
    song_.gain = number(words[1], "gain");
    if (song_.gain < 0.0) fail("gain must not be negative");
}

void NoteParser::setLength(const Words& words) {
    expectWords(words, 2, "length BEATS");
    song_.lengthBeats = number(words[1], "length");
    if (song_.lengthBeats <= 0.0) fail("length must be above 0");
    // Stops run from replacing the given length with that of the longest track.
    lengthGiven_ = true;
}

void NoteParser::defineInstrument(const Words& words) {
    if (words.size() < 3) fail("usage: instrument NAME WAVEFORM [key=value ...]");
    const std::string name(words[1]);
    // Tracks find their instrument by name, so a second one with the same name could never be
    // reached.
    const auto same = [&](const Instrument& known) { return known.name == name; };
    if (std::any_of(song_.instruments.begin(), song_.instruments.end(), same))
        fail("instrument " + inQuotes(name) + " is defined twice");
    const auto waveform = waveformFromName(words[2]);
    if (!waveform) {
        fail("unknown waveform " + inQuotes(words[2]) + " (square, triangle, saw, sine, noise)");
    }
    Instrument instrument;
    instrument.name = name;
    instrument.waveform = *waveform;
    // The instrument joins the song only after its settings have passed. If a key appears twice,
    // the last value stays.
    for (std::size_t i = 3; i < words.size(); ++i) setInstrumentValue(instrument, words[i]);
    song_.instruments.push_back(std::move(instrument));
}

void NoteParser::setInstrumentValue(Instrument& instrument, std::string_view assignment) const {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) fail("expected key=value, found " + inQuotes(assignment));
    const std::string_view key = assignment.substr(0, equals);
    // Fractions work here too: duty=1/4 stores 0.25. The value is read before the key is looked
    // up, so a bad number is reported first even when the key is unknown.
    const double value = number(assignment.substr(equals + 1), key);
    struct Setting {
        std::string_view key;
        double* target;
        double low;
        double high;
    };
    Envelope& envelope = instrument.envelope;
    // Each row ties a key to a field of the instrument passed in and to its inclusive limits; a
    // new setting needs only a new row. The lower limit on gate keeps a note's sounding time above
    // 0, which the renderer divides by.
    const Setting settings[] = {
        {"attack", &envelope.attack, 0.0, 60.0},       {"decay", &envelope.decay, 0.0, 60.0},
        {"sustain", &envelope.sustain, 0.0, 1.0},      {"release", &envelope.release, 0.0, 60.0},
        {"gain", &instrument.gain, 0.0, 4.0},          {"duty", &instrument.duty, 0.01, 0.99},
        {"slide", &instrument.slide, -96.0, 96.0},     {"vibrato", &instrument.vibrato, 0.0, 12.0},
        {"rate", &instrument.vibratoRate, 0.0, 100.0}, {"gate", &instrument.gate, 0.01, 1.0},
    };
    for (const Setting& setting : settings) {
        if (setting.key != key) continue;
        if (value < setting.low || value > setting.high) {
            std::ostringstream range;
            range << inQuotes(key) << " must lie between " << setting.low << " and "
                  << setting.high;
            fail(range.str());
        }
        *setting.target = value;
        return;
    }
    fail("unknown instrument setting " + inQuotes(key));
}

void NoteParser::openTrack(const Words& words) {
    expectWords(words, 2, "track INSTRUMENT");
    const auto found =
        std::find_if(song_.instruments.begin(), song_.instruments.end(),
                     [&](const Instrument& known) { return known.name == words[1]; });
    if (found == song_.instruments.end()) fail("unknown instrument " + inQuotes(words[1]));
    Block block{BlockKind::Track, std::string(words[1]), 1, 0, line_, {}};
    // An index stays right when later instruments are appended, whereas a pointer could dangle
    // once the vector grows.
    block.instrument = static_cast<std::size_t>(found - song_.instruments.begin());
    blocks_.push_back(std::move(block));
}

void NoteParser::openPattern(const Words& words) {
    expectWords(words, 2, "pattern NAME");
    // Checking on opening is enough, because patterns cannot nest. The name is stored only at
    // 'end', so a pattern that plays itself fails as unknown instead of expanding without end.
    if (patterns_.contains(words[1])) fail("pattern " + inQuotes(words[1]) + " is defined twice");
    blocks_.push_back({BlockKind::Pattern, std::string(words[1]), 1, 0, line_, {}});
}

void NoteParser::openRepeat(const Words& words) {
    expectWords(words, 2, "repeat COUNT");
    blocks_.push_back({BlockKind::Repeat, {}, count(words[1], "repeat count"), 0, line_, {}});
}

void NoteParser::closeBlock() {
    // The block leaves the stack first, so that back() below is the parent. The stack is not empty
    // here, since 'end' reaches this method only while a block is open.
    Block block = std::move(blocks_.back());
    blocks_.pop_back();
    switch (block.kind) {
        case BlockKind::Track:
            finishTrack(block);
            break;
        case BlockKind::Pattern:
            patterns_.emplace(block.name, std::move(block.events));
            break;
        case BlockKind::Repeat:
            // A repeat can open only inside another block, so a parent exists. With a count of 3,
            // a body of two events adds six to it; nested repeats multiply, as the inner one has
            // already been expanded.
            for (int i = 0; i < block.count; ++i) {
                auto& events = blocks_.back().events;
                events.insert(events.end(), block.events.begin(), block.events.end());
            }
            break;
    }
}

// Each track starts at beat 0, so tracks sound together. The pitches of a chord share one start,
// and a rest adds no note but still moves time on. C4:1 r:2 E4,G4:1/2 puts C4 at beat 0 and both
// other notes at beat 3, and ends at 3.5. Rests at the end count towards the length.
void NoteParser::finishTrack(const Block& track) {
    double beat = 0.0;
    for (const Event& event : track.events) {
        for (const double pitch : event.pitches) {
            song_.notes.push_back({beat, event.beats, pitch, event.velocity, track.instrument});
        }
        beat += event.beats;
    }
    longestTrack_ = std::max(longestTrack_, beat);
}

void NoteParser::playPattern(const Words& words) {
    if (words.size() < 2 || words.size() > 4) fail("usage: play PATTERN [xCOUNT] [+N|-N]");
    const auto pattern = patterns_.find(words[1]);
    if (pattern == patterns_.end()) fail("unknown pattern " + inQuotes(words[1]));
    int times = 1;
    double shift = 0.0;
    // The options may come in either order, and the last of a kind wins. Words are never empty, so
    // front() is valid.
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string_view option = words[i];
        if (option.front() == 'x') {
            times = count(option.substr(1), "play count");
        } else if (option.front() == '+' || option.front() == '-') {
            // The sign is cut off before count reads the digits, so a shift is a whole number of
            // semitones from 1 to kMaxCount, and +0 is refused.
            shift = static_cast<double>(count(option.substr(1), "transposition"));
            if (option.front() == '-') shift = -shift;
        } else {
            fail("expected xCOUNT or +N/-N after the pattern name, found " + inQuotes(option));
        }
    }
    auto& events = blocks_.back().events;
    for (int i = 0; i < times; ++i) {
        // The event is taken by value, so the shift changes the copy and the stored pattern keeps
        // its own pitches for later plays.
        for (Event event : pattern->second) {
            for (double& pitch : event.pitches) pitch += shift;
            events.push_back(std::move(event));
        }
    }
}

NoteParser::Event NoteParser::parseEvent(std::string_view word) const {
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos) {
        fail("expected a note such as C4:1 or a rest such as r:1, found " + inQuotes(word));
    }
    Event event;
    std::string_view beats = word.substr(colon + 1);
    const std::size_t at = beats.find('@');
    if (at != std::string_view::npos) {
        event.velocity = number(beats.substr(at + 1), "velocity");
        if (event.velocity < 0.0) fail("velocity must not be negative");
        beats = beats.substr(0, at);
    }
    event.beats = number(beats, "note length");
    if (event.beats <= 0.0) fail("note length must be above 0 in " + inQuotes(word));
    event.pitches = parsePitches(word.substr(0, colon));
    return event;
}

// Only a lone r is a rest; within a chord it fails as an unknown note. A trailing comma, as in C4,
// leaves an empty name, which fails as well.
std::vector<double> NoteParser::parsePitches(std::string_view text) const {
    if (text == "r") return {};
    std::vector<double> pitches;
    while (true) {
        const std::size_t comma = std::min(text.find(','), text.size());
        const auto midi = midiFromNoteName(text.substr(0, comma));
        if (!midi) fail("unknown note name " + inQuotes(text.substr(0, comma)));
        pitches.push_back(*midi);
        if (comma == text.size()) return pitches;
        text.remove_prefix(comma + 1);
    }
}

double NoteParser::number(std::string_view word, std::string_view what) const {
    const auto value = numberOrFraction(word);
    if (!value) fail(std::string(what) + " is not a number: " + inQuotes(word));
    return *value;
}

// Text that is left over, as in 2.5, and values too large for an int are refused along with those
// outside the range.
int NoteParser::count(std::string_view word, std::string_view what) const {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 1 ||
        value > kMaxCount) {
        fail(std::string(what) + " must be a whole number from 1 to " + std::to_string(kMaxCount) +
             ", found " + inQuotes(word));
    }
    return value;
}

const char* NoteParser::keywordOf(BlockKind kind) {
    switch (kind) {
        case BlockKind::Track:
            return "track";
        case BlockKind::Pattern:
            return "pattern";
        case BlockKind::Repeat:
            return "repeat";
    }
    return "block";
}

// `expected` includes the keyword itself, so "tempo 120" counts as 2.
void NoteParser::expectWords(const Words& words, std::size_t expected,
                             std::string_view usage) const {
    if (words.size() != expected) fail("usage: " + std::string(usage));
}

// Never returns, so callers may use a value right after the check that would have failed on it.
void NoteParser::fail(const std::string& message) const {
    throw NoteError(source_, line_, message);
}

}  // namespace zk::synth
