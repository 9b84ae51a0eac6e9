#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/RunState.h"

namespace zk {

// Owns every object of the running game: the live scene, the templates kept out of it, the
// removal queue and the waiting routines. One world is current at a time; object references
// resolve through it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    // Inline: every object reference resolves through it.
    static World* CurrentOrNull() {
        RunState* run = RunState::CurrentOrNull();
        return run ? run->part<Running>().world : nullptr;
    }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& CreateTemplateObject(std::string name, Transform* parent = nullptr);
    GameObject* Resolve(ObjectId id) const;

    // Live objects in creation order, including those queued for removal this frame.
    const std::vector<GameObject*>& liveObjects() const { return live_; }

    void QueueDestroy(GameObject& object);
    // Removes the queued objects: OnDestroy for each component, then the objects go.
    void FlushDestroyed();
    // Removes every live object not kept across loads, at once (a scene change).
    void ClearScene(const std::vector<GameObject*>& spare = {});
    void KeepAcrossLoads(GameObject& root);
    // Erases a tree that never came to life (a scene or template that failed to load).
    void Discard(GameObject& root);

    // Runs the life calls that follow a change of an object's active state in its subtree.
    void ActivationChanged(GameObject& root, bool wasActiveInHierarchy);
    // Awake and OnEnable for an object tree that has just entered the live scene.
    void Activate(GameObject& root);
    void AwakeComponent(Component& component);

    void StartPending(long long frame);
    // Calls `call` for every started, enabled component of an active live object. A template,
    // so the per-frame calls of every component pay for no type-erased call.
    template <class Call>
    void ForEachRunningComponent(const Call& call);
    // Application-wide notices (pause, quit) for every enabled component of an active object.
    void Broadcast(const char* callName, const std::function<void(Component&)>& call);

    RoutineScheduler& routines() { return routines_; }
    // Templates loaded from files, by name; they stay for the world's whole life.
    std::unordered_map<std::string, ObjectId>& templateCache() { return templates_; }

    // Calls a life call, logging instead of propagating an error it throws.
    template <class Call>
    static void Guard(Component& component, const char* callName, const Call& call) {
        try {
            call(component);
        } catch (const std::exception& e) {
            LogGuardError(component, callName, e);
        }
    }

private:
    // The run's world.
    struct Running {
        World* world = nullptr;
    };

    static void LogGuardError(Component& component, const char* callName, const std::exception& e);
    GameObject& Create(std::string name, Transform* parent, bool isTemplate);
    void Erase(const std::vector<GameObject*>& doomed);

    ObjectId nextId_ = 1;
    std::unordered_map<ObjectId, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> live_;
    std::vector<ObjectId> destroyQueue_;
    RoutineScheduler routines_;
    std::unordered_map<std::string, ObjectId> templates_;
    World* previous_;
};

template <class Call>
void World::ForEachRunningComponent(const Call& call) {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& object = *live_[i];
        if (!object.activeInHierarchy()) continue;
        const auto& components = object.components();
        const std::size_t size = components.size();
        for (std::size_t k = 0; k < size; ++k) {
            Component& c = *components[k];
            if (c.started_ && c.enabled_) call(c);
        }
    }
}

}  // namespace zk
