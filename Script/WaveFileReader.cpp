/*
 * Reads the waves of a battle from comma-separated text, one UFO to a line, into the shared tables
 * of WaveOrbit. Read numbers the lines, ReadLine checks that a line has enough fields, ParseEntry
 * turns them into an OrbitLocation and Record files it under its wave. The helpers throw LineError
 * without knowing where they are, and Read adds the place. Lines are recorded as they are read, so
 * those before a faulty one stay in the tables.
 */
#include "Script/WaveFileReader.h"

#include <array>
#include <stdexcept>

#include "Engine/Core/FieldLines.h"
#include "Engine/Core/GameObject.h"
#include "Script/NumberText.h"
#include "Script/Tags.h"
#include "Script/WaveOrbit.h"

namespace {

using OrbitBy = HelperGeneral::OrbitBy;

constexpr std::size_t kFields = 11;
constexpr std::size_t kFieldsWithGoal = 12;

// A failure of one line; the reader adds the file and line number.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }

int WholeField(const std::vector<std::string_view>& fields, std::size_t index) {
    if (const auto value = NumberText::ParseInt(fields[index])) return *value;
    throw LineError("field " + std::to_string(index) + " " + Quoted(fields[index]) +
                    " is not a whole number");
}

float NumberField(const std::vector<std::string_view>& fields, std::size_t index) {
    if (const auto value = NumberText::ParseFloat(fields[index])) return *value;
    throw LineError("field " + std::to_string(index) + " " + Quoted(fields[index]) +
                    " is not a number");
}

// A movement kind by its name, in exact letter case, or by its number.
OrbitBy MovementField(std::string_view field) {
    // The order must follow the values of OrbitBy, since the index is cast straight to it: "moveY"
    // is found at index 2 and gives the same kind as the text "2".
    static constexpr std::array<std::string_view, 4> kNames{"rotate", "moveX", "moveY", "idle"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (field == kNames[i]) return static_cast<OrbitBy>(i);
    }
    const auto number = NumberText::ParseInt(field);
    if (number && *number >= 0 && *number < static_cast<int>(kNames.size()))
        return static_cast<OrbitBy>(*number);
    throw LineError("field 7 " + Quoted(field) +
                    " is not a movement kind (rotate, moveX, moveY, idle or 0 to 3)");
}

bool EndsAtGoal(const std::vector<std::string_view>& fields) {
    // Field 11 is looked at only when field 10 is "x", the case in which ReadLine has already
    // insisted on 12 fields.
    return fields[10] == "x" && fields[11] == "y";
}

}  // namespace

WaveFileReader::WaveFileReader(std::string fileName, TemplateLookup templateOf, float xPosGoal,
                               float yPosGoal)
    : fileName_(std::move(fileName)),
      templateOf_(std::move(templateOf)),
      xPosGoal_(xPosGoal),
      yPosGoal_(yPosGoal) {}

void WaveFileReader::Read(std::string_view text) {
    int lineNumber = 0;
    for (const std::string_view line : zk::FieldLines::Lines(text)) {
        // Raised before the line is parsed, so messages count from 1.
        ++lineNumber;
        try {
            ReadLine(line);
        } catch (const LineError& e) {
            // Only LineError is caught and given the file and line; an exception of another type
            // passes through unchanged.
            throw std::runtime_error(fileName_ + ":" + std::to_string(lineNumber) + ": " +
                                     e.what());
        }
    }
}

void WaveFileReader::ReadLine(std::string_view line) {
    const std::vector<std::string_view> fields = zk::FieldLines::Fields(line, ',');
    // The size test comes first because a short line has no field 10 to read. A line of 11 fields
    // ending in "x" is refused as needing 12, while one ending in other text is complete.
    const bool goalMarked = fields.size() > 10 && fields[10] == "x";
    const std::size_t needed = goalMarked ? kFieldsWithGoal : kFields;
    if (fields.size() < needed) {
        throw LineError("has " + std::to_string(fields.size()) +
                        (fields.size() == 1 ? " field, " : " fields, ") + std::to_string(needed) +
                        " are needed" + (goalMarked ? " when field 10 is \"x\"" : ""));
    }
    Record(ParseEntry(fields));
}

// Indexes the fields without checks, so it relies on ReadLine having counted them. The first bad
// field met ends the line, the template being tried before the rest.
OrbitLocation WaveFileReader::ParseEntry(const std::vector<std::string_view>& fields) const {
    OrbitLocation entry;
    const std::string name(fields[0]);
    entry.preFab = templateOf_(name);
    if (!entry.preFab) throw LineError("the template for " + Quoted(name) + " is not set");
    entry.orbitAction = MovementField(fields[7]);
    entry.waveNumber = WholeField(fields, 1);
    entry.xFromPos = NumberField(fields, 2);
    entry.yFromPos = NumberField(fields, 3);
    entry.xToPos = NumberField(fields, 4);
    entry.yToPos = NumberField(fields, 5);
    entry.speedMove = NumberField(fields, 6);
    entry.orbitPosition = NumberField(fields, 8);
    entry.orbitDirection = WholeField(fields, 9);
    // Without the "x", "y" pair the final point keeps its default of 0, 0.
    if (EndsAtGoal(fields)) {
        entry.xFinalPos = xPosGoal_;
        entry.yFinalPos = yPosGoal_;
    }
    return entry;
}

void WaveFileReader::Record(const OrbitLocation& entry) {
    const std::string& tag = entry.preFab->tag();
    if (tag == Tags::Friend || tag == Tags::EnemyTrapFriend) {
        // Stores the running number of the friend, not a count for the wave: with friendCount_ at
        // 2, two friends in wave 5 write 3 and then 4, and 4 remains.
        WaveOrbit::WaveFriends()[entry.waveNumber] = ++friendCount_;
    }
    if (tag == Tags::EnemyBoss || tag == Tags::EnemyBossPower) {
        // emplace leaves an existing entry alone and reports false, so a second boss of either
        // kind in a wave is refused before it joins the wave's list.
        if (!WaveOrbit::EnemyBoss().emplace(entry.waveNumber, tag).second)
            throw LineError("wave " + std::to_string(entry.waveNumber) + " already has a boss");
    }
    WaveOrbit::OrbitWaves()[entry.waveNumber].push_back(entry);
}
