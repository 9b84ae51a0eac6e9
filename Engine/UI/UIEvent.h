#pragma once

#include <functional>
#include <vector>

namespace zk {

// A list of handlers called in the order they were added, like a button's click event.
// Handlers may add or remove handlers while being called: the call goes to the handlers
// present when it began.
class UIEvent {
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke() const {
        const auto calls = listeners_;
        for (const auto& call : calls) call();
    }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace zk
