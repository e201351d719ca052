#pragma once
// The base of every component: a piece of behaviour or data owned by one SceneObject.
//
// Lifecycle, in this order (the World runs every step; a component never calls them itself):
//   Awake      once, when the component exists and its object is active in the hierarchy for the
//              first time (components of an inactive object are not awoken until it activates;
//              components of objects created for a scene load wait for World::ActivateNewObjects).
//              Runs whether or not the component itself is enabled.
//   OnEnable   each time the component becomes enabled while its object is active in the hierarchy
//              (right after Awake the first time).
//   Start      once, before the component's first per-frame callback, and never before every
//              Awake/OnEnable of the same batch (scene load or Instantiate) has run. Only enabled
//              components start; a component disabled before its Start starts when next enabled.
//   FixedUpdate / Update / LateUpdate / OnImmediateDraw
//              every frame, only for passes declared with UsePasses, while enabled and active.
//   OnDisable  each time it stops being enabled-and-active (disabled, object deactivated, or about
//              to be destroyed).
//   OnDestroy  once, when it is destroyed, if it was awoken.
// An exception escaping any of these is caught and logged with the object's name; the frame goes
// on with the next callback.

#include <cstdint>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/core/reflect/Reflectable.h"

namespace Engine {

class SceneObject;
class Transform;
class World;

// The per-frame passes a component can take part in; combine with |.
enum class FramePass : std::uint32_t {
    None = 0,
    FixedUpdate = 1u << 0,
    Update = 1u << 1,
    LateUpdate = 1u << 2,
    ImmediateDraw = 1u << 3,
};
constexpr FramePass operator|(FramePass a, FramePass b) {
    return static_cast<FramePass>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasPass(FramePass set, FramePass pass) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(pass)) != 0;
}

class Component : public EngineObject, public Reflectable {
public:
    ~Component() override;

    // The owning object; valid for the component's whole life.
    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    // Fires OnEnable / OnDisable when the object is active in the hierarchy (and, the first time,
    // Awake if it had not run).
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    // The first component of type T on the same object (this one included), or nullptr.
    template <class T>
    T* GetComponent() const;

    FramePass Passes() const { return passes_; }
    // True once Destroy/RemoveComponent asked for this component to go (it lives until the flush).
    bool IsDestroyRequested() const { return destroyRequested_; }

    // "enabled", written like any other field so content can start a component disabled.
    void VisitFields(FieldVisitor& visitor) override;

    // Lifecycle callbacks; see the order above.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnImmediateDraw() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Trigger contacts from 2D physics; `other` is the other object's collider component. Called
    // through DispatchTrigger (engine/core/TriggerDispatch.h) so errors are contained.
    virtual void OnTriggerEnter(Component& other) { (void)other; }
    virtual void OnTriggerStay(Component& other) { (void)other; }
    virtual void OnTriggerExit(Component& other) { (void)other; }

protected:
    Component() = default;
    // Declares the per-frame passes this component takes part in (usually in the constructor);
    // only listed components are visited by each pass.
    void UsePasses(FramePass passes);

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_ = nullptr;
    FramePass passes_ = FramePass::None;
    std::uint64_t creationOrder_ = 0;  // set when added to an object; ties in execution order
    int executionOrder_ = 0;           // cached from the registered type when added
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;  // OnDestroy ran; being removed
};

}  // namespace Engine

// Users of Component get SceneObject too (Component::GetComponent is defined there).
#include "engine/core/SceneObject.h"
