/*
 * Ties the type names of the moveables components, as written in scene data, to their C++ classes
 * and a registry base. Moveable and DragTrack are registered ahead of the types that name them as
 * base.
 */
#include "tavo/moveables/MoveablesTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/moveables/DragBody.h"
#include "tavo/moveables/DragTrack.h"
#include "tavo/moveables/DragTrack_Curved.h"
#include "tavo/moveables/DragTrack_Hinge.h"
#include "tavo/moveables/DragTrack_Straight.h"
#include "tavo/moveables/Moveable.h"
#include "tavo/moveables/Moveable_Drag.h"
#include "tavo/moveables/Moveable_PickUp.h"
#include "tavo/moveables/RememberMoveable.h"

namespace Tavo {

void RegisterMoveablesTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<Moveable>("Moveable", TypeKind::Component).Base<Engine::Component>();
    registry.Register<DragBody>("DragBody", TypeKind::Component).Base<Engine::Component>();
    // Both draggables name Moveable as their registry base although their C++ classes derive from
    // DragBase, which has no entry here.
    registry.Register<Moveable_Drag>("Moveable_Drag", TypeKind::Component).Base<Moveable>();
    registry.Register<Moveable_PickUp>("Moveable_PickUp", TypeKind::Component).Base<Moveable>();
    registry.Register<DragTrack>("DragTrack", TypeKind::Component).Base<Engine::Component>();
    registry.Register<DragTrack_Straight>("DragTrack_Straight", TypeKind::Component).Base<DragTrack>();
    registry.Register<DragTrack_Curved>("DragTrack_Curved", TypeKind::Component).Base<DragTrack>();
    registry.Register<DragTrack_Hinge>("DragTrack_Hinge", TypeKind::Component).Base<DragTrack>();
    // The registry base is ConstantID, while the direct C++ base is Remember.
    registry.Register<RememberMoveable>("RememberMoveable", TypeKind::Component).Base<ConstantID>();
}

}  // namespace Tavo
