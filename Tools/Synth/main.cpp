// zelvik-synth: renders one note file to a mono 16-bit WAV file.

#include <exception>
#include <iostream>
#include <string_view>

#include "Tools/Synth/NoteParser.h"
#include "Tools/Synth/Renderer.h"
#include "Tools/Synth/WavWriter.h"

// The exit code tells a calling script what happened: 0 for a written file, 1 for a failure
// reported by an exception, 2 for wrong usage.
int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists. A lone "--help" already
    // fails the count; the second test catches it when another argument follows.
    if (argc != 3 || std::string_view(argv[1]) == "--help") {
        std::cerr << "usage: zelvik-synth INPUT.notes OUTPUT.wav\n";
        return 2;
    }
    try {
        const zk::synth::Song song = zk::synth::NoteParser::parseFile(argv[1]);
        // The song is parsed and rendered completely before writeWav is entered, so a bad note
        // file leaves an existing output file as it was.
        zk::synth::writeWav(argv[2], zk::synth::renderSong(song), zk::synth::kSampleRate);
    } catch (const std::exception& error) {
        std::cerr << "zelvik-synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
