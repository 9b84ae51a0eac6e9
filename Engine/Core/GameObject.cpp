/*
 * Holds the behaviour of scene objects: active state, attached components, lookup by tag, name or
 * path, and copying. Activation changes, removal and keeping objects across loads are handed to
 * the World. A copy is made in two passes: CopyTree creates all objects and records which id
 * became which, then CopyComponents fills in the components and uses those ids to redirect
 * references. Instantiate then places the finished copy and passes it to World::Activate.
 */
#include "Engine/Core/GameObject.h"

#include <stdexcept>
#include <unordered_map>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/FieldSnapshot.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace zk {

GameObject::GameObject(World& world, ObjectId id, std::string name, bool isTemplate)
    : world_(&world), id_(id), isTemplate_(isTemplate), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string_view tag) {
    // The check comes first, so an unknown tag leaves the old one in place.
    if (!ProjectSettings::Get().IsTag(tag)) {
        throw std::runtime_error("unknown tag \"" + std::string(tag) + "\"");
    }
    tag_ = std::string(tag);
}

bool GameObject::activeInHierarchy() const {
    // One switched-off ancestor is enough to make the object inactive, even if its own flag is on.
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before the flag changes, as the old state cannot be worked out afterwards.
    // Under a switched-off parent it is false whichever way the flag goes.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    world_->ActivationChanged(*this, wasActive);
}

std::string GameObject::path() const {
    const Transform* parent = transform_.parent();
    return parent ? parent->gameObject().path() + "/" + name_ : name_;
}

Component& GameObject::AttachWithoutCalls(std::unique_ptr<Component> component) {
    // The owner must be set before anything calls the component, because transform() and
    // isActiveAndEnabled() use it without a null check.
    component->owner_ = this;
    component->createdFrame_ = Time::frameCount();
    components_.push_back(std::move(component));
    return *components_.back();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = AttachWithoutCalls(std::move(component));
    // Components of templates and of inactive objects are stored without Awake or OnEnable.
    if (!isTemplate_ && activeInHierarchy()) {
        world_->AwakeComponent(ref);
        // The flag is read after AwakeComponent, so a component that switches itself off in Awake
        // gets no OnEnable here.
        if (ref.enabled_) World::Guard(ref, "OnEnable", [](Component& c) { c.OnEnable(); });
    }
    return ref;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* object : World::Current().liveObjects()) {
        if (object->tag_ == tag && object->activeInHierarchy()) return object;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* object : World::Current().liveObjects()) {
        if (object->tag_ == tag && object->activeInHierarchy()) found.push_back(object);
    }
    return found;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    // "Hud/Score" gives the head "Hud"; without a slash the count is npos and the head is the
    // whole text.
    const std::string_view head = nameOrPath.substr(0, slash);
    for (GameObject* object : World::Current().liveObjects()) {
        if (object->name_ != head || !object->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return object;
        // A path must start at a root object, whereas a bare name matches at any depth. If the
        // rest is not found below this root, the search goes on to the next one of the same name.
        if (object->transform_.parent()) continue;
        Transform* found = object->transform_.Find(nameOrPath.substr(slash + 1));
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

namespace {

// Copies the object tree shape and plain values first, then the component fields, so that
// references between objects of the tree can be pointed at the copies.
class TreeCopier {
public:
    TreeCopier(World& world, bool asTemplate) : world_(world), asTemplate_(asTemplate) {}

    // The parent is created before its children, so each child has a copied parent to go under.
    // Local values keep its place relative to that parent.
    GameObject& CopyTree(const GameObject& original, Transform* parent) {
        GameObject& copy = asTemplate_ ? world_.CreateTemplateObject(original.name(), parent)
                                       : world_.CreateObject(original.name(), parent);
        copies_.emplace(original.id(), copy.id());
        copy.setTag(original.tag());
        copy.setLayer(original.layer());
        copy.transform().setLocalPosition(original.transform().localPosition());
        copy.transform().setLocalRotation(original.transform().localRotation());
        copy.transform().setLocalScale(original.transform().localScale());
        // Switched off until the whole tree is copied, so no Awake sees a half-made copy.
        copy.SetActiveWithoutCalls(original.activeSelf());
        pairs_.emplace_back(&original, &copy);
        for (Transform* child : original.transform().children())
            CopyTree(child->gameObject(), &copy.transform());
        return copy;
    }

    void CopyComponents() {
        // If object 7 of the tree was copied as 12, a reference to 7 becomes one to 12. A
        // reference to an object outside the tree is kept as it is. This works only once copies_
        // holds the whole tree, hence the second pass.
        const FieldSnapshot::Remap remap = [this](const ObjectRef& ref) {
            const auto it = copies_.find(ref.id());
            return it == copies_.end() ? ref : ObjectRef(world_.Resolve(it->second));
        };
        for (auto [original, copy] : pairs_) {
            for (const auto& component : original->components()) {
                // The type must be registered under the name it reports, or Create throws.
                auto fresh = ComponentRegistry::Create(component->typeName());
                // The enabled flag is carried over separately, since the snapshot holds only what
                // VisitFields lists.
                fresh->setEnabledWithoutCalls(component->enabled());
                FieldSnapshot::Take(*component).ApplyTo(*fresh, remap);
                copy->AttachWithoutCalls(std::move(fresh));
            }
        }
    }

private:
    World& world_;
    bool asTemplate_;
    std::unordered_map<ObjectId, ObjectId> copies_;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs_;
};

}  // namespace

GameObject& CopyWithoutCalls(const GameObject& original, Transform* parent, bool asTemplate) {
    TreeCopier copier(World::Current(), asTemplate);
    GameObject& copy = copier.CopyTree(original, parent);
    copier.CopyComponents();
    return copy;
}

GameObject& Instantiate(const GameObject& original, Transform* parent, bool keepWorldPosition) {
    World& world = World::Current();
    GameObject& copy = CopyWithoutCalls(original);
    if (keepWorldPosition) {
        // The copy has only the original's local values. An original at local (1,0,0) under an
        // unturned, unscaled parent at (5,0,0) stands at (6,0,0) in the world, so the world
        // position must be set explicitly.
        copy.transform().setPosition(original.transform().position());
        copy.transform().setRotation(original.transform().rotation());
    }
    if (parent) copy.transform().SetParent(parent, keepWorldPosition);
    // Comes last, so that whatever runs on activation finds the copy filled in, placed and under
    // its parent.
    world.Activate(copy);
    return copy;
}

// Uses the object's own world, not the current one as Instantiate does.
void Destroy(GameObject& object) { object.world().QueueDestroy(object); }

void DontDestroyOnLoad(GameObject& object) { object.world().KeepAcrossLoads(object); }

}  // namespace zk
