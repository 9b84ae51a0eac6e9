/*
 * Holds the one journal that the recorders share and builds recorders that are labelled in time.
 */
#include "Tests/Engine/RecordingComponent.h"

#include "Engine/Core/ComponentRegistry.h"

ZK_REGISTER_COMPONENT(RecordingComponent);

std::vector<std::string>& RecordingComponent::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

RecordingComponent& RecordingComponent::Create(zk::World& world, const std::string& label,
                                               zk::Transform* parent) {
    zk::GameObject& object = world.CreateObject(label, parent);
    // On an active object Awake could run inside AddComponent and be noted as "rec.Awake", before
    // the label is set.
    object.SetActiveWithoutCalls(false);
    auto& recorder = object.AddComponent<RecordingComponent>();
    recorder.label = label;
    object.SetActive(true);
    return recorder;
}
