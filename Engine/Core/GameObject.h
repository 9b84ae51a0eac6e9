#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/Transform.h"

namespace zk {

class World;

// A node of a scene or template: name, tag, layer, active flag, transform and components.
// Objects are owned by their world; game code holds them through ObjectRef or plain
// references that live no longer than a step.
class GameObject {
public:
    GameObject(World& world, ObjectId id, std::string name, bool isTemplate);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    ObjectId id() const { return id_; }
    World& world() const { return *world_; }
    // Templates live outside the scene: they are never updated, found or drawn.
    bool isTemplate() const { return isTemplate_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag);  // throws for a tag not in the project's list
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Removal has been requested; the object still answers until the end of the frame.
    bool pendingDestroy() const { return pendingDestroy_; }
    // Counts the times the object left the active hierarchy; routines compare it to notice a
    // switch-off that happened while they waited.
    unsigned deactivationCount() const { return deactivations_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // Path from the root of its hierarchy, names joined by '/'.
    std::string path() const;

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    template <class T>
    T* GetComponentInChildren() const;
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    // For loaders and copies building a tree before it enters the scene: no life calls run
    // until World::Activate is called on the finished tree.
    void SetActiveWithoutCalls(bool active) { activeSelf_ = active; }
    Component& AttachWithoutCalls(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first live active object with this tag, in creation order; null if none.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // A live active object by name, or by path ("Parent/Child") from a root.
    static GameObject* Find(std::string_view nameOrPath);

private:
    friend class World;

    World* world_;
    ObjectId id_;
    bool isTemplate_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool keptAcrossLoads_ = false;
    unsigned deactivations_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// Copies a template (or any object) with its children, components and field values into the
// live scene. References between objects inside the copied tree point to the copies.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool keepWorldPosition = false);
// The copy Instantiate makes, before it enters the scene: no life call has run on it yet.
// With `asTemplate` the copy is made of template objects, for templates built from templates.
GameObject& CopyWithoutCalls(const GameObject& original, Transform* parent = nullptr,
                             bool asTemplate = false);
// Requests removal of the object and its children at the end of the frame.
void Destroy(GameObject& object);
// Keeps a root object alive when another scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace zk
