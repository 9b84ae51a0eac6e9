#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zk {

// A syntax error in a JSON text, with the line it is on.
class JsonSyntaxError : public std::runtime_error {
public:
    JsonSyntaxError(const std::string& what, int line) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Whole JSON texts, read strictly. nlohmann's parser takes a NUL byte for the end of its input,
// so "{}" followed by a NUL and anything at all would read as "{}"; a JSON text holds no NUL
// (control characters inside strings are escaped), so one anywhere is a syntax error.
class JsonText {
public:
    enum class Keys { MayRepeat, Unique };

    // Throws JsonSyntaxError; with Keys::Unique, also a std::runtime_error naming a key that an
    // object holds twice (nlohmann would keep the last one silently).
    static nlohmann::json Parse(std::string_view text, Keys keys = Keys::MayRepeat);
    // The line, counted from 1, that byte offset `byte` is on.
    static int LineAt(std::string_view text, std::size_t byte);
};

}  // namespace zk
