#include "Engine/Core/JsonText.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace zk {

namespace {

using json = nlohmann::json;

// Refuses a key seen before in the same object; objects nest, so each open one keeps its keys.
class UniqueKeys {
public:
    bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                open_.emplace_back();
                break;
            case json::parse_event_t::object_end:
                open_.pop_back();
                break;
            case json::parse_event_t::key:
                if (!open_.back().insert(parsed.get<std::string>()).second) {
                    throw std::runtime_error("the key \"" + parsed.get<std::string>() +
                                             "\" appears twice in one object");
                }
                break;
            default:
                break;
        }
        return true;
    }

private:
    std::vector<std::set<std::string>> open_;
};

}  // namespace

json JsonText::Parse(std::string_view text, Keys keys) {
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const int line = LineAt(text, nul);
        const std::size_t lineStart = text.rfind('\n', nul);
        const std::size_t column = nul - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
        throw JsonSyntaxError("syntax error at line " + std::to_string(line) + ", column " +
                                  std::to_string(column + 1) +
                                  ": a NUL byte, which no JSON text holds",
                              line);
    }
    try {
        if (keys == Keys::MayRepeat) {
            return json::parse(text);
        }
        // The callback is copied into the parser; its state lives in the shared object.
        auto unique = std::make_shared<UniqueKeys>();
        return json::parse(text, [unique](int depth, json::parse_event_t event, json& parsed) {
            return (*unique)(depth, event, parsed);
        });
    } catch (const json::parse_error& e) {
        // Its message tells the line and column as well.
        throw JsonSyntaxError(e.what(), LineAt(text, e.byte));
    }
}

int JsonText::LineAt(std::string_view text, std::size_t byte) {
    byte = std::min(byte, text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(byte), '\n'));
}

}  // namespace zk
