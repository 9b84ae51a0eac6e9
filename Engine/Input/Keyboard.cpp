/*
 * Delays each press to the next BeginFrame, which replaces the last frame's keys, so a press reads
 * true for one frame.
 */
#include "Engine/Input/Keyboard.h"

#include <algorithm>
#include <utility>

namespace zk {

bool Keyboard::GetKeyDown(Key key) {
    const std::vector<Key>& down = presses().down;
    return std::find(down.begin(), down.end(), key) != down.end();
}

void Keyboard::KeyDown(Key key) { presses().queued.push_back(key); }

void Keyboard::BeginFrame() {
    Presses& p = presses();
    p.down = std::move(p.queued);
    p.queued.clear();
}

}  // namespace zk
