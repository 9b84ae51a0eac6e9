#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Physics/FixturePair.h"

namespace zk {

// Which fixture pairs touched at the last step, by serials, to tell which of the pairs
// touching now have begun. A pair that stops touching, or whose fixture goes, is forgotten,
// so it begins again if it touches again.
class TouchingPairs {
public:
    // Takes the pairs touching now (sorting them by serials) and returns those that did not
    // touch at the last step, in that order; the vector is reused by the next call.
    const std::vector<FixturePair>& Update(std::vector<FixturePair>& touching);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    std::vector<Key> last_;
    std::vector<Key> now_;
    std::vector<FixturePair> begun_;
};

}  // namespace zk
