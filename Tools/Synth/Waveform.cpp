/*
 * Turns a waveform's text name into its enum value by scanning a small fixed table, with an empty
 * result for a name the table lacks.
 */
#include "Tools/Synth/Waveform.h"

#include <array>
#include <utility>

namespace zk::synth {

// The comparison is exact, including case: "saw" gives Waveform::Saw, while "Saw", "saw " and an
// empty name give nullopt.
std::optional<Waveform> waveformFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Waveform>, 5> kNames{{
        {"square", Waveform::Square},
        {"triangle", Waveform::Triangle},
        {"saw", Waveform::Saw},
        {"sine", Waveform::Sine},
        {"noise", Waveform::Noise},
    }};
    for (const auto& [text, waveform] : kNames) {
        if (text == name) return waveform;
    }
    return std::nullopt;
}

}  // namespace zk::synth
