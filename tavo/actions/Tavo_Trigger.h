#pragma once
// Tavo_Trigger: a scene region that runs its list when something enters it, stays in it or leaves
// it (triggerType 0, 1, 2). Two detection methods:
// - PhysicsCollision: the trigger contacts of a 2D collider on the same object (the object must
//   match `detects`);
// - TransformPosition: each frame (while triggers are switched on) the positions of obsToDetect,
//   and of the player with detectsPlayer, are tested against the collider's shape.
// It fires only while the state allows (triggerReacts), the game is not paused and triggers are
// on. Firing hands the object that set it off to a parameter (objectParameterID for an asset
// source, the first parameter for a list of its own), raises OnRunTrigger and runs the list.
//
//     {"type": "Tavo_Trigger", "detects": "AnyObjectWithTag", "detectComponent": "Cat;Dog",
//      "triggerType": 0, "actions": [...]}

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/ActionList.h"
#include "tavo/kernel/services/ActionServices.h"

namespace Engine {
class Collider2D;
}

namespace Tavo {

enum class TriggerDetects : int {
    Player = 0,
    AnyObjectWithComponent = 1,
    AnyObject = 2,
    SetObject = 3,
    AnyObjectWithTag = 4
};
enum class TriggerReacts : int {
    OnlyDuringGameplay = 0,
    OnlyDuringCutscenes = 1,
    DuringCutscenesAndGameplay = 2
};
enum class TriggerDetectionMethod : int { PhysicsCollision = 0, TransformPosition = 1 };

class Tavo_Trigger final : public ActionList, public ITrigger {
public:
    TriggerDetects detects = TriggerDetects::Player;
    Engine::Handle<Engine::SceneObject> obToDetect;  // for SetObject
    std::string detectComponent;                     // ";"-separated component type names or tags
    int triggerType = 0;                             // 0 entering, 1 while inside, 2 leaving
    bool cancelInteractions = false;
    TriggerReacts triggerReacts = TriggerReacts::OnlyDuringGameplay;
    TriggerDetectionMethod detectionMethod = TriggerDetectionMethod::PhysicsCollision;
    bool detectsPlayer = false;                                    // TransformPosition
    std::vector<Engine::Handle<Engine::SceneObject>> obsToDetect;  // TransformPosition
    int objectParameterID = -1;
    // Per tested object (the player last), whether it was inside last frame.
    std::vector<bool> lastFrameWithins;

    using ActionList::Interact;
    // Fires for that object (see the header comment).
    void Interact(Engine::SceneObject& collisionOb);
    // Whether `object` may set the trigger off now.
    bool IsObjectCorrect(const Engine::SceneObject* object) const;
    // Enables / disables the trigger's collider (a warning without one).
    void TurnOn() override;
    void TurnOff() override;
    // The collider's enabled state; false without one.
    bool IsOn() const;

    // The per-frame test of TransformPosition (called by the main loop).
    void _Update() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Component& other) override;
    void OnTriggerStay(Engine::Component& other) override;
    void OnTriggerExit(Engine::Component& other) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void OnContact(int phase, Engine::Component& other);
    bool MatchesDetects(const Engine::SceneObject& object) const;
    Engine::Collider2D* GetCollider() const;
    void SetColliderEnabled(bool enabled, const char* word);
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::TriggerDetects> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::TriggerReacts> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::TriggerDetectionMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
