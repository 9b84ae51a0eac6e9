#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace zk {

// A text file of the game's assets, named by its path below the asset folder (for example
// "Waves/Planet03.txt"). The text is read when asked for, through the asset search path.
class TextAsset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    std::string& name() { return name_; }
    bool empty() const { return name_.empty(); }
    // Throws std::runtime_error naming the asset when it cannot be found or read, or is larger
    // than maxBytes.
    std::string text(std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;

private:
    std::string name_;
};

}  // namespace zk
