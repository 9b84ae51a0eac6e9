/*
 * Writes trigger contacts to one journal for the whole process; nothing here empties it, so
 * entries stay until a test clears them.
 */
#include "Tests/Engine/TriggerRecorder.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"

ZK_REGISTER_COMPONENT(TriggerRecorder);

std::vector<std::string>& TriggerRecorder::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void TriggerRecorder::OnTriggerEnter2D(zk::Collider2D& other) {
    Journal().push_back(label + "<-" + other.gameObject().name());
    // Runs after the entry is written, so contacts the action causes are listed later. Calling an
    // empty std::function would throw, hence the check.
    if (onEnter) onEnter(other);
}
