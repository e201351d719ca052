/*
 * Keeps the object tree consistent: who owns whom, which scene an object lies in and whether it is
 * active through its ancestors. SiblingList picks the owning list from parent_, so an object must
 * be detached before parent_ changes. Activity flags are settled for the whole subtree first, and
 * the changed objects then go to World in one batch. Messages are delivered from snapshots of
 * handles, so receivers may alter the tree while a send is running.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/detail/MethodCall.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/log/Log.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Members are destroyed in reverse order of declaration: this object's components go first, then
// its child subtrees, then transform_.
SceneObject::~SceneObject() = default;

// Dereferences scene_ unchecked, so the object must already be placed in a scene.
World& SceneObject::GetWorld() const {
    return scene_->GetWorld();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    std::vector<SceneObject*> changed;
    UpdateActiveInHierarchy(changed);
    // Empty when an ancestor is inactive: the own flag changed, but the activity in the hierarchy
    // did not.
    if (!changed.empty())
        GetWorld().OnActivityChanged(changed);
}

// Expects the parent's activeInHierarchy_ to be final already, which is why the walk goes from
// parent to child. Objects are appended to `changed` parents first, in child order.
void SceneObject::UpdateActiveInHierarchy(std::vector<SceneObject*>& changed) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_)
        return;  // then no descendant changes either
    activeInHierarchy_ = active;
    changed.push_back(this);
    for (const auto& child : children_)
        child->UpdateActiveInHierarchy(changed);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer " + std::to_string(layer) + " is out of range 0..31; '" + name_ +
                         "' keeps layer " + std::to_string(layer_),
                     LogContext{name_, GetInstanceId()});
        return;
    }
    layer_ = layer;
}

SceneObject* SceneObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Returns the list that owns this object, chosen by the current parent_ and scene_; changing
// either beforehand would select a list the object is not in.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::size_t SceneObject::GetSiblingIndex() const {
    const auto& siblings = const_cast<SceneObject*>(this)->SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return i;
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = SiblingList();
    const std::size_t from = GetSiblingIndex();
    // The list contains at least this object, so size() - 1 cannot wrap below zero.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from < to) {
        // Moving later: in A B C D, from 0 to 2 rotates the first three entries by one and gives B
        // C A D. Objects outside the range keep their positions.
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        // Moving earlier: in A B C D, from 3 to 1 rotates the last three entries and gives A D B
        // C.
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

// Hands ownership to the caller, who must store the pointer in another list; dropping it would
// delete the object and its subtree. parent_ and scene_ are left as they were.
std::unique_ptr<SceneObject> SceneObject::DetachFromSiblings() {
    auto& siblings = SiblingList();
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    assert(found != siblings.end());
    std::unique_ptr<SceneObject> self = std::move(*found);
    siblings.erase(found);
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_)
        child->SetSceneRecursive(scene);
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor)
            return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_)
        return;
    // Refusing a parent from the own subtree keeps the tree free of cycles; the upward walks over
    // parent_ would otherwise never end.
    if (parent && (parent == this || parent->IsDescendantOf(*this))) {
        Log::Error("Cannot make '" + parent->GetName() + "' the parent of '" + name_ + "': it lies below it",
                   LogContext{name_, GetInstanceId()});
        return;
    }
    // World placement has to be read while the old parent is still in effect.
    const Vector3 position = transform_.GetPosition();
    const Quaternion rotation = transform_.GetRotation();
    const Vector3 scale = transform_.GetLossyScale();

    // `self` keeps the object alive between the two lists. Detaching comes before the parent_
    // assignment because the sibling list is looked up through parent_.
    std::unique_ptr<SceneObject> self = DetachFromSiblings();
    parent_ = parent;
    if (parent) {
        if (parent->scene_ != scene_)
            SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        // scene_ is untouched here, so an object losing its parent becomes the last root of the
        // scene it is already in.
        scene_->roots_.push_back(std::move(self));
    }

    // The cached world values still come from the old parent, so they are dropped even when the
    // local values stay.
    transform_.Invalidate();
    if (keepWorldPlacement) {
        const Vector3 parentScale = parent ? parent->transform_.GetLossyScale() : Vector3::One();
        // Converts world scale to local scale per axis: 6 under a parent scale of 2 becomes 3. A
        // parent scale of 0 cannot be divided out, so the world value is used as it is.
        auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        transform_.SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
        transform_.SetRotation(rotation);
        transform_.SetPosition(position);
    }

    // Runs after the move is complete, so World is told of activity changes with the object
    // already in its new place.
    std::vector<SceneObject*> changed;
    UpdateActiveInHierarchy(changed);
    if (!changed.empty())
        GetWorld().OnActivityChanged(changed);
    // Moved under an object being destroyed: it is destroyed with it.
    if (parent && parent->destroying_ && !destroying_)
        GetWorld().RunDestroyCallbacks(*this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    if (path.empty())
        return nullptr;
    const SceneObject* current = this;
    while (true) {
        const auto slash = path.find('/');
        // For "a/b" the first pass takes "a" and leaves "b"; the second finds no slash, so substr
        // takes the whole rest. An empty step, as in "a//b", matches only a child with an empty
        // name.
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        if (slash == std::string_view::npos)
            return const_cast<SceneObject*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
}

// Each child's subtree is searched before the next sibling, so a deep match under the first child
// wins over a direct second child.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
        if (SceneObject* found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

bool SceneObject::SurvivesSceneChanges() const {
    return scene_ && scene_->IsSurvivorsScene();
}

std::string SceneObject::GetPath() const {
    std::string path = name_;
    for (const SceneObject* p = parent_; p; p = p->parent_)
        path = p->name_ + "/" + path;
    return path;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    assert(component && !component->owner_ && "a component belongs to one object");
    // The reference is taken before the pointer is moved and stays valid, since the move transfers
    // ownership without relocating the component.
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    // Comes last so that the component already has its owner and its place in the list when World
    // attaches it.
    GetWorld().AttachComponent(*this, added);
    return &added;
}

void SceneObject::RemoveComponent(Component& component) {
    GetWorld().Destroy(&component);
}

Component* SceneObject::GetComponentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
}

Component* SceneObject::GetComponentByTypeName(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::Global().Find(typeName);
    if (!wanted)
        return nullptr;
    for (const auto& component : components_) {
        const TypeInfo* type = component->GetTypeInfo();
        if (type && type->IsA(*wanted))
            return component.get();
    }
    return nullptr;
}

// The exact typeid test also finds types that are not registered; derived types match only if both
// sides are in the registry. List order decides, so an earlier derived component wins over a later
// exact one.
Component* SceneObject::GetComponentOfType(const std::type_info& type) const {
    const TypeInfo* wanted = TypeRegistry::Global().Find(std::type_index(type));
    for (const auto& component : components_) {
        const Component& held = *component;
        if (typeid(held) == type)
            return component.get();
        const TypeInfo* actual = component->GetTypeInfo();
        if (wanted && actual && actual->IsA(*wanted))
            return component.get();
    }
    return nullptr;
}

int SceneObject::SendMessage(std::string_view method, const MessageArg& argument, MessageScope scope) {
    if (scope == MessageScope::ThisObject)
        return activeInHierarchy_ ? SendMessageHere(method, argument) : 0;
    // Snapshot the subtree first: receivers may add, move or destroy objects.
    std::vector<Handle<SceneObject>> targets;
    auto collect = [&targets](auto& self, SceneObject& object) -> void {
        targets.emplace_back(&object);
        for (const auto& child : object.children_)
            self(self, *child);
    };
    collect(collect, *this);
    int received = 0;
    for (const auto& target : targets) {
        // Life and activity are checked at delivery: an object that an earlier receiver destroyed
        // or deactivated is skipped, while one added after the snapshot gets nothing.
        SceneObject* object = target.Get();
        if (object && object->activeInHierarchy_)
            received += object->SendMessageHere(method, argument);
    }
    return received;
}

int SceneObject::SendMessageHere(std::string_view method, const MessageArg& argument) {
    // Handles rather than pointers, because a called method may free components or change
    // components_. The delivery loop below reads no member of this object.
    std::vector<Handle<Component>> receivers;
    receivers.reserve(components_.size());
    for (const auto& component : components_)
        receivers.emplace_back(component.get());
    int received = 0;
    for (const auto& handle : receivers) {
        Component* component = handle.Get();
        if (!component || component->destroyed_)
            continue;
        const MethodInfo* info = detail::FindComponentMethod(*component, method);
        // Counts only calls that report success; a component without the method is passed over
        // silently.
        if (info && detail::CallComponentMethod(*component, *info, argument))
            ++received;
    }
    return received;
}

}  // namespace Engine
