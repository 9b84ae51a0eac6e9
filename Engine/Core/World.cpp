/*
 * Creates, wakes, starts, notifies and removes the objects of a world. objects_ owns them by id,
 * while live_ lists the non-template ones in creation order and drives StartPending and Broadcast.
 * Removal takes two steps: QueueDestroy marks a subtree and queues its root's id, then
 * FlushDestroyed runs the closing calls and erases the objects. Life calls go through Guard, so a
 * std::exception from one component is logged and the others still get theirs.
 */
#include "Engine/Core/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "Engine/Core/Log.h"

namespace zk {

namespace {

template <class Visit>
void ForSubtree(GameObject& root, const Visit& visit) {
    visit(root);
    const auto children = root.transform().children();
    for (Transform* child : children) ForSubtree(child->gameObject(), visit);
}
}  // namespace

// Takes the place of the run's current world and remembers it; the destructor puts it back, so
// nested worlds must end in reverse order.
World::World() : previous_(std::exchange(RunState::Current().part<Running>().world, this)) {}

World::~World() {
    routines_.Clear();
    live_.clear();
    objects_.clear();
    RunState::Current().part<Running>().world = previous_;
}

World& World::Current() {
    World* world = CurrentOrNull();
    if (!world) throw std::logic_error("no world is running");
    return *world;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, false);
}

GameObject& World::CreateTemplateObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, true);
}

GameObject& World::Create(std::string name, Transform* parent, bool isTemplate) {
    // Ids start at 1 and are not reused: 0 means no object, and the id of an erased object
    // resolves to nullptr.
    const ObjectId id = nextId_++;
    auto object = std::make_unique<GameObject>(*this, id, std::move(name), isTemplate);
    GameObject& ref = *object;
    objects_.emplace(id, std::move(object));
    if (!isTemplate) live_.push_back(&ref);
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

GameObject* World::Resolve(ObjectId id) const {
    if (id == 0) return nullptr;
    const auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

void World::QueueDestroy(GameObject& object) {
    if (object.isTemplate())
        throw std::logic_error("templates cannot be removed: " + object.name());
    if (object.pendingDestroy_) return;
    // The whole subtree is marked but only its root is queued, so a later request for a child
    // returns early.
    ForSubtree(object, [](GameObject& o) { o.pendingDestroy_ = true; });
    destroyQueue_.push_back(object.id());
}

void World::FlushDestroyed() {
    while (!destroyQueue_.empty()) {
        // OnDisable or OnDestroy may queue more objects; they land in the emptied queue and the
        // outer loop takes them next.
        const auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        // A child removed on its own and then again with its parent is listed once.
        std::vector<GameObject*> doomed;
        std::unordered_set<GameObject*> listed;
        for (ObjectId id : queue) {
            if (GameObject* root = Resolve(id))
                ForSubtree(*root, [&](GameObject& o) {
                    // Queuing child 7 and then parent 3 gives 7, 3; the walk from 3 meets 7 again
                    // and the set refuses it.
                    if (listed.insert(&o).second) doomed.push_back(&o);
                });
        }
        for (GameObject* object : doomed) {
            const bool wasActive = object->activeInHierarchy();
            for (std::size_t i = 0; i < object->components_.size(); ++i) {
                Component& c = *object->components_[i];
                if (!c.awoken_) continue;
                if (wasActive && c.enabled_)
                    Guard(c, "OnDisable", [](Component& x) { x.OnDisable(); });
                Guard(c, "OnDestroy", [](Component& x) { x.OnDestroy(); });
            }
        }
        Erase(doomed);
    }
}

void World::Erase(const std::vector<GameObject*>& doomed) {
    const std::unordered_set<GameObject*> gone(doomed.begin(), doomed.end());
    for (GameObject* object : doomed) {
        Transform* parent = object->transform().parent();
        // Only a link to a surviving parent is cut, so that parent keeps no pointer to a deleted
        // child.
        if (parent && !gone.contains(&parent->gameObject()))
            object->transform().SetParent(nullptr, false);
    }
    std::erase_if(live_, [&](GameObject* o) { return gone.contains(o); });
    // Deleted last, once no doomed object will look at its parent again.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) objects_.erase((*it)->id());
}

void World::ClearScene(const std::vector<GameObject*>& spare) {
    for (GameObject* object : live_) {
        // Roots alone are tested: children go with them, so listing a child in spare does not save
        // it.
        if (object->transform().parent() || object->keptAcrossLoads_) continue;
        if (std::find(spare.begin(), spare.end(), object) != spare.end()) continue;
        QueueDestroy(*object);
    }
    FlushDestroyed();
}

// No life calls run and the queue is bypassed, so this also works on templates, which QueueDestroy
// refuses.
void World::Discard(GameObject& root) {
    std::vector<GameObject*> doomed;
    ForSubtree(root, [&](GameObject& o) { doomed.push_back(&o); });
    Erase(doomed);
}

void World::KeepAcrossLoads(GameObject& root) {
    if (root.transform().parent()) {
        throw std::logic_error("only root objects can be kept across loads: " + root.path());
    }
    root.keptAcrossLoads_ = true;
}

void World::ActivationChanged(GameObject& root, bool wasActiveInHierarchy) {
    const bool nowActive = root.activeInHierarchy();
    // Switching an object on beneath an inactive parent gives false before and after, so nothing
    // runs.
    if (nowActive == wasActiveInHierarchy || root.isTemplate()) return;
    // The root changed state itself; below it, objects switched off on their own stay off.
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        if (nowActive) {
            for (std::size_t i = 0; i < object.components_.size(); ++i) {
                Component& c = *object.components_[i];
                // Awake runs once, at the first activation, even for a disabled component;
                // OnEnable needs enabled_ as well.
                if (!c.awoken_) AwakeComponent(c);
                if (c.enabled_) Guard(c, "OnEnable", [](Component& x) { x.OnEnable(); });
            }
        } else {
            ++object.deactivations_;
            for (std::size_t i = 0; i < object.components_.size(); ++i) {
                Component& c = *object.components_[i];
                if (c.awoken_ && c.enabled_)
                    Guard(c, "OnDisable", [](Component& x) { x.OnDisable(); });
            }
        }
        const auto children = object.transform().children();
        for (Transform* child : children) {
            if (child->gameObject().activeSelf_) visit(child->gameObject());
        }
    };
    visit(root);
}

// Passing false makes an active tree count as newly switched on. A second call would run OnEnable
// again.
void World::Activate(GameObject& root) {
    if (root.isTemplate() || !root.activeInHierarchy()) return;
    ActivationChanged(root, false);
}

void World::AwakeComponent(Component& component) {
    // Set before the call, so an Awake that throws is not repeated.
    component.awoken_ = true;
    Guard(component, "Awake", [](Component& c) { c.Awake(); });
}

void World::StartPending(long long frame) {
    // Objects created by a Start are appended past count and wait for a later pass. Indexing
    // survives the growth of live_, but nothing may be erased during the loop.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& object = *live_[i];
        if (!object.activeInHierarchy()) continue;
        for (std::size_t k = 0; k < object.components_.size(); ++k) {
            Component& c = *object.components_[k];
            // A component created in frame 12 can start in frame 13 at the earliest.
            if (c.started_ || !c.awoken_ || !c.enabled_ || c.createdFrame_ >= frame) continue;
            c.started_ = true;
            Guard(c, "Start", [](Component& x) { x.Start(); });
        }
    }
}

// Unlike ForEachRunningComponent, this also reaches awoken components whose Start has not run yet.
void World::Broadcast(const char* callName, const std::function<void(Component&)>& call) {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& object = *live_[i];
        if (!object.activeInHierarchy()) continue;
        for (std::size_t k = 0; k < object.components_.size(); ++k) {
            Component& c = *object.components_[k];
            if (c.awoken_ && c.enabled_) Guard(c, callName, call);
        }
    }
}

void World::LogGuardError(Component& component, const char* callName, const std::exception& e) {
    Log::Error(std::string(component.typeName()) + "." + callName + " on \"" +
               component.gameObject().path() + "\": " + e.what());
}

}  // namespace zk
