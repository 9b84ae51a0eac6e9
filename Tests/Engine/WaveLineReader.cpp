/*
 * Reads the text of a wave file strictly, one WaveLine per line, and refuses anything malformed
 * instead of repairing it. ReadWaveLines cuts and numbers the lines, ReadLine cuts each at its
 * commas and passes the fields to the small parsers. These throw BadLine without knowing the line;
 * ReadWaveLines adds the number and throws on, so one bad line yields no result at all.
 */
#include "Tests/Engine/WaveLineReader.h"

#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "Tests/Engine/WaveTemplateFacts.h"

namespace {

// The order matters: a movement may also be given by its index here, so "2" means moveY.
constexpr std::array<std::string_view, 4> kMovements{"rotate", "moveX", "moveY", "idle"};

class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps empty parts, so "a,,b" gives three and an empty text gives one. The parts are views into
// text, which must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
         start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string Quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }

int WholeNumber(std::string_view field, int index) {
    const std::string_view digits = field.starts_with('-') ? field.substr(1) : field;
    int value = 0;
    // The digit check comes first because from_chars would stop at the "a" of "12a" and report
    // success; its error code then catches numbers too large for an int.
    if (!AllDigits(digits) ||
        std::from_chars(field.data(), field.data() + field.size(), value).ec != std::errc()) {
        throw BadLine("field " + std::to_string(index) + " " + Quoted(field) +
                      " is not a whole number");
    }
    return value;
}

// Digits with an optional sign and an optional point followed by digits: no exponent, no
// spaces, no comma.
double Decimal(std::string_view field, int index) {
    std::string_view rest = field.starts_with('-') ? field.substr(1) : field;
    const std::size_t point = rest.find('.');
    // Both sides of the point need digits: "-0.25" passes, while ".5", "1." and "1.2.3" fail.
    const bool shaped = point == std::string_view::npos
                            ? AllDigits(rest)
                            : AllDigits(rest.substr(0, point)) && AllDigits(rest.substr(point + 1));
    double value = 0;
    if (!shaped ||
        std::from_chars(field.data(), field.data() + field.size(), value).ec != std::errc()) {
        throw BadLine("field " + std::to_string(index) + " " + Quoted(field) +
                      " is not a decimal number");
    }
    return value;
}

std::string Movement(std::string_view field) {
    for (std::size_t i = 0; i < kMovements.size(); ++i) {
        // Either spelling yields the name, so callers never see an index.
        if (field == kMovements[i] || field == std::to_string(i)) return std::string(kMovements[i]);
    }
    throw BadLine("field 7 " + Quoted(field) + " is not rotate, moveX, moveY, idle or 0 to 3");
}

WaveLine ReadLine(std::string_view text) {
    const std::vector<std::string_view> f = SplitAt(text, ',');
    if (f.size() != 11 && f.size() != 12) {
        throw BadLine(std::to_string(f.size()) + " fields where 11 or 12 belong");
    }
    if (!FindWaveTemplate(f[0])) throw BadLine(Quoted(f[0]) + " is none of the fifteen templates");
    WaveLine line;
    line.templateName = std::string(f[0]);
    line.wave = WholeNumber(f[1], 1);
    line.fromX = Decimal(f[2], 2);
    line.fromY = Decimal(f[3], 3);
    line.toX = Decimal(f[4], 4);
    line.toY = Decimal(f[5], 5);
    line.speed = Decimal(f[6], 6);
    if (line.speed <= 0) throw BadLine("speed " + Quoted(f[6]) + " is not above 0");
    line.movement = Movement(f[7]);
    line.centre = Decimal(f[8], 8);
    line.sense = WholeNumber(f[9], 9);
    if (f[10] == "x") {
        if (f.size() < 12 || f[11] != "y")
            throw BadLine("field 10 is \"x\" without \"y\" after it");
        line.home = true;
    } else {
        // Numeric end fields are checked but not stored; home keeps its default.
        for (std::size_t i = 10; i < f.size(); ++i) Decimal(f[i], static_cast<int>(i));
    }
    return line;
}

}  // namespace

std::vector<WaveLine> ReadWaveLines(std::string_view text) {
    // Drops just the final line end, which would otherwise count as a blank line; a second one is
    // still refused.
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::vector<WaveLine> lines;
    if (text.empty()) return lines;
    int number = 0;
    for (std::string_view raw : SplitAt(text, '\n')) {
        ++number;
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        try {
            if (raw.empty()) throw BadLine("blank line");
            WaveLine line = ReadLine(raw);
            line.lineNumber = number;
            lines.push_back(std::move(line));
        } catch (const BadLine& e) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + e.what());
        }
    }
    return lines;
}
