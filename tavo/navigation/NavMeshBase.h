#pragma once
// NavMeshBase: the base of navigation-mesh components. Registers with the main loop while enabled
// (which applies its collision-ignoring), hides its renderer at start when asked.
// Fields: "disableRenderer" (bool, false), "ignoreCollisions" (bool, true: characters' colliders
// have no contacts with the mesh's own collider).

#include "engine/core/Component.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Engine {
class Collider2D;
}

namespace Tavo {

class NavMeshBase : public Engine::Component, public INavMeshBase {
public:
    bool disableRenderer = false;
    bool ignoreCollisions = true;

    // Switch the object's renderer off / on (nothing without one).
    void Hide();
    void Show();

    // The object's own 2D collider, or nullptr.
    Engine::Collider2D* GetCollider() const;

    void IgnoreNavMeshCollisions() override;
    void TurnOn() override {}
    void TurnOff() override {}

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace Tavo
