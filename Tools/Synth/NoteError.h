#pragma once

#include <stdexcept>
#include <string>

namespace zk::synth {

// A fault in a note file; what() reads "FILE:LINE: message".
class NoteError : public std::runtime_error {
public:
    NoteError(const std::string& source, int line, const std::string& message);

    const std::string& source() const { return source_; }
    int line() const { return line_; }

private:
    std::string source_;
    int line_;
};

}  // namespace zk::synth
