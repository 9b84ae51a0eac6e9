/*
 * Finds newly touching pairs by walking this step's sorted keys along the sorted keys of the step
 * before.
 */
#include "Engine/Physics/TouchingPairs.h"

#include <algorithm>

namespace zk {

const std::vector<FixturePair>& TouchingPairs::Update(std::vector<FixturePair>& touching) {
    std::sort(touching.begin(), touching.end(),
              [](const FixturePair& a, const FixturePair& b) { return a.key() < b.key(); });
    begun_.clear();
    now_.clear();
    auto before = last_.begin();
    for (const FixturePair& pair : touching) {
        const Key key = pair.key();
        // Both lists are sorted, so the search resumes where it stopped: with 1, 4, 7 before and
        // 4, 5 now, only 5 begins.
        before = std::lower_bound(before, last_.end(), key);
        if (before == last_.end() || *before != key) begun_.push_back(pair);
        now_.push_back(key);
    }
    std::swap(last_, now_);
    return begun_;
}

}  // namespace zk
