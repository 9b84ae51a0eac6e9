#include "Engine/Input/Keyboard.h"

#include <algorithm>
#include <utility>

namespace zk {

bool Keyboard::GetKeyDown(Key key) {
    return std::find(down_.begin(), down_.end(), key) != down_.end();
}

void Keyboard::KeyDown(Key key) { queued_.push_back(key); }

void Keyboard::BeginFrame() {
    down_ = std::move(queued_);
    queued_.clear();
}

void Keyboard::Reset() {
    queued_.clear();
    down_.clear();
}

}  // namespace zk
