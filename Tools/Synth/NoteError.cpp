/*
 * Builds the what() text from its three parts and keeps source and line readable separately.
 */
#include "Tools/Synth/NoteError.h"

namespace zk::synth {

NoteError::NoteError(const std::string& source, int line, const std::string& message)
    : std::runtime_error(source + ":" + std::to_string(line) + ": " + message),
      source_(source),
      line_(line) {}

}  // namespace zk::synth
