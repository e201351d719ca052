/*
 * Enters the scene display components into the type registry, each under a string equal to its
 * class name and with the base class it derives from. RegisterDisplayTypes does this in one
 * explicit list and keeps no state of its own. The component headers are included because the
 * templates and member pointers need the full class definitions, and a new component needs its own
 * entry in the list.
 */
#include "tavo/display/DisplayTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "tavo/display/ArrowPrompt.h"
#include "tavo/display/FollowTintMap.h"
#include "tavo/display/Light2D.h"
#include "tavo/display/LimitVisibility.h"
#include "tavo/display/ParticleEmitter2D.h"
#include "tavo/display/SpriteFader.h"
#include "tavo/display/StatusBox.h"
#include "tavo/display/Switches.h"
#include "tavo/display/TintMap.h"

namespace Tavo {

void RegisterDisplayTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<LimitVisibility>("LimitVisibility", TypeKind::Component).Base<Engine::Component>();
    registry.Register<SpriteFader>("SpriteFader", TypeKind::Component).Base<Engine::Component>();
    registry.Register<TintMap>("TintMap", TypeKind::Component).Base<Engine::Component>();
    registry.Register<FollowTintMap>("FollowTintMap", TypeKind::Component).Base<Engine::Component>();
    // Only these two methods get a name here; DoUp and its siblings have no entry.
    registry.Register<ArrowPrompt>("ArrowPrompt", TypeKind::Component)
        .Base<Engine::Component>()
        .Method("TurnOn", &ArrowPrompt::TurnOn)
        .Method("TurnOff", &ArrowPrompt::TurnOff);
    registry.Register<StatusBox>("StatusBox", TypeKind::Component).Base<Engine::Component>();
    // This type and the next draw through CollectWorldQuads, so their base is Renderer, as in
    // their C++ classes.
    registry.Register<Light2D>("Light2D", TypeKind::Component).Base<Engine::Renderer>();
    registry.Register<ParticleEmitter2D>("ParticleEmitter2D", TypeKind::Component).Base<Engine::Renderer>();
    registry.Register<ParticleSwitch>("ParticleSwitch", TypeKind::Component)
        .Base<Engine::Component>()
        .Method("TurnOn", &ParticleSwitch::TurnOn)
        .Method("TurnOff", &ParticleSwitch::TurnOff)
        .Method("Interact", &ParticleSwitch::Interact)
        .Method("Pause", &ParticleSwitch::Pause);
    registry.Register<LightSwitch>("LightSwitch", TypeKind::Component)
        .Base<Engine::Component>()
        .Method("TurnOn", &LightSwitch::TurnOn)
        .Method("TurnOff", &LightSwitch::TurnOff);
}

}  // namespace Tavo
