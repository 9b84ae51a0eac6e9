/*
 * Puts the two sides of each begun contact in order of object id as it is noted, and sorts the
 * batch when it is taken.
 */
#include "Engine/Physics/ContactCollector.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"

namespace zk {

void ContactCollector::Begin(const FixturePair& pair) {
    TriggerContact found{&pair.first->collider(), 0, &pair.second->collider(), 0};
    found.firstId = found.first->gameObject().id();
    found.secondId = found.second->gameObject().id();
    // Pairs arrive ordered by fixture serial, so ids 7 and 3 can come in that order; colliders and
    // ids are swapped together to give 3 and 7.
    if (found.secondId < found.firstId) {
        std::swap(found.first, found.second);
        std::swap(found.firstId, found.secondId);
    }
    begun_.push_back(found);
}

std::vector<TriggerContact> ContactCollector::Take() {
    // The exchange leaves begun_ empty, so a contact noted later waits for the next call.
    std::vector<TriggerContact> taken = std::exchange(begun_, {});
    // The search's order follows serials; creation order is one a reader can predict.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const TriggerContact& x, const TriggerContact& y) {
                         return std::pair(x.firstId, x.secondId) < std::pair(y.firstId, y.secondId);
                     });
    return taken;
}

}  // namespace zk
