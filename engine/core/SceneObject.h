#pragma once
// An object in a scene: a name, an active flag, a layer, a tag, a Transform, an ordered list of
// children and an ordered list of components. Root objects are owned by their Scene, children by
// their parent, components by their object (all through std::unique_ptr). Keep Handle<SceneObject>
// across frames; raw pointers are valid for the duration of a call only.
//
// Objects are made by World (CreateObject, Instantiate) and destroyed through World::Destroy.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Transform.h"
#include "engine/core/reflect/MessageArg.h"

namespace Engine {

class Scene;
class World;

enum class MessageScope : int { ThisObject = 0, WithChildren = 1 };

class SceneObject final : public EngineObject {
public:
    ~SceneObject() override;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The object's own flag.
    bool IsActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    // Sets the own flag. When that changes the object's (and its descendants') activity in the
    // hierarchy, OnEnable / OnDisable run for every enabled component beneath, depth-first in child
    // and component order (Awake first for components never awoken).
    void SetActive(bool active);

    // 0..31; other values are refused with a warning.
    int GetLayer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // --- Hierarchy -------------------------------------------------------------------------
    // nullptr for a root object.
    SceneObject* GetParent() const { return parent_; }
    // Moves the object under `parent` (appended as its last child), or to the end of its scene's
    // roots when parent is nullptr. With keepWorldPlacement the world position, rotation and
    // (as far as possible) scale stay as they were; otherwise the local values stay. A parent in
    // another scene moves the object (and its subtree) into that scene. Making an object its own
    // ancestor is refused with an error. Activity changes fire OnEnable / OnDisable.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    std::size_t GetChildCount() const { return children_.size(); }
    // The i-th child in order; nullptr when out of range.
    SceneObject* GetChild(std::size_t index) const;
    // Position among its siblings (the parent's children, or the scene's roots).
    std::size_t GetSiblingIndex() const;
    // Moves the object to `index` among its siblings (clamped to the last position).
    void SetSiblingIndex(std::size_t index);
    // Follows a "a/b/c" path of names over direct children, step by step; the first child with a
    // matching name is taken at each step. Inactive objects are found too. nullptr when any step
    // fails or the path is empty.
    SceneObject* FindChild(std::string_view path) const;
    // The first descendant (not this object) named `name`, depth-first in child order, inactive
    // ones included; nullptr when there is none.
    SceneObject* FindDescendant(std::string_view name) const;
    // True when `ancestor` is this object's parent, grandparent, ...
    bool IsDescendantOf(const SceneObject& ancestor) const;

    // --- Scene -----------------------------------------------------------------------------
    // The scene the object lies in; never nullptr while the object lives.
    Scene* GetScene() const { return scene_; }
    // True when the object lies in the World's scene of objects that survive scene changes.
    bool SurvivesSceneChanges() const;
    // "root/child/grandchild": the names from the scene's root object down to this one.
    std::string GetPath() const;
    // True once World::Destroy asked for this object to go (it lives until the flush).
    bool IsDestroyRequested() const { return destroyRequested_; }
    // True from the moment its destroy callbacks begin until it is freed.
    bool IsBeingDestroyed() const { return destroying_; }

    // --- Components ------------------------------------------------------------------------
    // Creates T(args...), appends it and returns it (owned by this object). When the object is
    // active in the hierarchy (and not waiting for a scene activation) Awake and OnEnable run
    // before this returns; Start runs before its first update.
    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    // Takes ownership of a component that belongs to no object yet; same callbacks as above.
    Component* AddComponent(std::unique_ptr<Component> component);
    // Asks for the component to be destroyed at the end of the frame (like World::Destroy).
    void RemoveComponent(Component& component);

    std::size_t GetComponentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const;

    // The first component that is a T (dynamic type), or nullptr.
    template <class T>
    T* GetComponent() const;
    // Appends every component that is a T, in order.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // The first T on this object or its descendants (depth-first, child order); descendants that
    // are inactive in the hierarchy are skipped unless includeInactive. nullptr when none.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // The first T on this object or its ancestors, nearest first; nullptr when none.
    template <class T>
    T* GetComponentInParent() const;
    // The first component whose registered type (by name or alias) is `typeName` or derives from
    // it; nullptr when there is none or the name is not registered.
    Component* GetComponentByTypeName(std::string_view typeName) const;
    // The first component whose dynamic type is `type` or, through the type registry, derives from
    // it (used to resolve typed references loaded from content); nullptr when none.
    Component* GetComponentOfType(const std::type_info& type) const;

    // Calls the method named `method` (registered with TypeBuilder::Method on the component's type
    // or a base) on every component that has one, on this object and, with WithChildren, on every
    // descendant too (depth-first). Only objects active in the hierarchy receive it; a component's
    // enabled flag does not matter. A method without a parameter ignores `argument`; one with a
    // parameter gets the argument converted (int <-> float) or, when none is given, 0 / "" /
    // nullptr; an argument of another kind is refused with a warning. Errors are contained per
    // call. Returns how many components received it.
    int SendMessage(std::string_view method, const MessageArg& argument = {},
                    MessageScope scope = MessageScope::ThisObject);

private:
    friend class World;
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string name);

    World& GetWorld() const;
    void SetSceneRecursive(Scene* scene);
    void UpdateActiveInHierarchy(std::vector<SceneObject*>& changed);
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();
    std::unique_ptr<SceneObject> DetachFromSiblings();
    int SendMessageHere(std::string_view method, const MessageArg& argument);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool awaitingActivation_ = false;  // created for a scene load; callbacks wait for ActivateNewObjects
    bool destroyRequested_ = false;
    bool destroying_ = false;
    bool freeing_ = false;
    Transform transform_{*this};
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get()))
            return typed;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get()))
            out.push_back(typed);
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (auto* found = GetComponent<T>())
        return found;
    for (const auto& child : children_) {
        if (!includeInactive && !child->IsActiveInHierarchy())
            continue;
        if (auto* found = child->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    GetComponents<T>(out);
    for (const auto& child : children_) {
        if (!includeInactive && !child->IsActiveInHierarchy())
            continue;
        child->GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (auto* found = object->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace Engine
