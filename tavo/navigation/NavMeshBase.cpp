/*
 * Registers a navigation mesh with the state handler while it is enabled, and can exempt its
 * collider from contacts with other solid colliders. Start may also hide the renderer, which
 * leaves the collider as it is.
 */
#include "tavo/navigation/NavMeshBase.h"

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

void NavMeshBase::Hide() {
    if (auto* renderer = GetComponent<Engine::Renderer>())
        renderer->SetEnabled(false);
}

void NavMeshBase::Show() {
    if (auto* renderer = GetComponent<Engine::Renderer>())
        renderer->SetEnabled(true);
}

Engine::Collider2D* NavMeshBase::GetCollider() const {
    return GetComponent<Engine::Collider2D>();
}

void NavMeshBase::IgnoreNavMeshCollisions() {
    Engine::Collider2D* own = GetCollider();
    if (!ignoreCollisions || !own || !own->IsActiveAndEnabled() || !own->GetPhysics())
        return;
    Engine::Physics2D& physics = *own->GetPhysics();
    // Covers the colliders present at the moment of the call, whoever owns them; one added later
    // needs another call. Triggers and disabled colliders are skipped.
    for (Engine::Collider2D* other : physics.Colliders()) {
        if (other != own && !other->IsTrigger() && other->IsEnabled())
            physics.IgnoreCollision(*own, *other);
    }
}

void NavMeshBase::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(static_cast<INavMeshBase*>(this));
}

void NavMeshBase::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(static_cast<INavMeshBase*>(this));
}

void NavMeshBase::Start() {
    // Registers from here as well, because OnEnable does nothing when no state handler exists yet.
    OnEnable();
    if (disableRenderer)
        Hide();
}

void NavMeshBase::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("disableRenderer", disableRenderer);
    v.Field("ignoreCollisions", ignoreCollisions);
}

}  // namespace Tavo
