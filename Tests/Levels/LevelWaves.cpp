#include "Tests/Levels/LevelWaves.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Loop/Engine.h"
#include "Script/WaveFileReader.h"
#include "Script/WaveOrbit.h"
#include "Tests/Levels/WaveTemplateFacts.h"

namespace {

// Where the reader sends a UFO whose line ends in "x","y"; no wave file uses it otherwise.
constexpr float kGoal = 1000.0f;

std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string MovementName(HelperGeneral::OrbitBy movement) {
    static constexpr std::array<const char*, 4> kNames{"rotate", "moveX", "moveY", "idle"};
    return kNames.at(static_cast<std::size_t>(movement));
}

}  // namespace

std::vector<WaveLine> ReadLevelWaves(const std::filesystem::path& file) {
    zk::Engine engine;
    // The reader asks for a line's template before anything else of the line, so a template
    // object made for each call carries its line's number into the tables.
    std::map<const zk::GameObject*, int> lineOf;
    auto templateOf = [&](const std::string& name) -> zk::ObjectRef {
        const WaveTemplateFacts* facts = FindWaveTemplate(name);
        if (!facts) return {};
        zk::GameObject& ufo = engine.world().CreateTemplateObject(name);
        ufo.setTag(facts->tag);
        lineOf.emplace(&ufo, static_cast<int>(lineOf.size()) + 1);
        return &ufo;
    };
    WaveFileReader(file.filename().string(), templateOf, kGoal, kGoal).Read(TextOf(file));
    std::vector<WaveLine> lines;
    for (const auto& [wave, entries] : WaveOrbit::OrbitWaves()) {
        for (const OrbitLocation& entry : entries) {
            lines.push_back({lineOf.at(entry.preFab.get()), entry.preFab->name(), entry.waveNumber,
                             entry.xFromPos, entry.yFromPos, entry.xToPos, entry.yToPos,
                             entry.speedMove, MovementName(entry.orbitAction), entry.orbitPosition,
                             entry.orbitDirection,
                             entry.xFinalPos == kGoal && entry.yFinalPos == kGoal});
        }
    }
    std::sort(lines.begin(), lines.end(),
              [](const WaveLine& a, const WaveLine& b) { return a.lineNumber < b.lineNumber; });
    return lines;
}
