/*
 * Enters the camera subsystem's concrete types into the reflection registry in a single call.
 * Classes that sit on scene objects go in as components, while timeline tracks and clips go in as
 * records under their engine timeline bases. The list is written out by hand, so a new type
 * becomes known through this call only once a line is added for it.
 */
#include "tavo/camera/CameraTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TimelineTrack.h"
#include "tavo/camera/AlignToCamera.h"
#include "tavo/camera/BackgroundCamera.h"
#include "tavo/camera/BackgroundImage.h"
#include "tavo/camera/GameCamera2D.h"
#include "tavo/camera/GameCamera2DDrag.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/camera/MainCameraTrack.h"
#include "tavo/camera/Parallax2D.h"

namespace Tavo {

void RegisterCameraTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<MainCamera>("MainCamera", TypeKind::Component).Base<Engine::Component>();
    // GameCamera2D and GameCamera2DDrag inherit through CursorInfluenceCamera and _Camera, but
    // their registered base is Engine::Component. Inherited fields still reach a visitor because
    // each VisitFields calls its parent's first.
    registry.Register<GameCamera2D>("GameCamera2D", TypeKind::Component).Base<Engine::Component>();
    registry.Register<GameCamera2DDrag>("GameCamera2DDrag", TypeKind::Component).Base<Engine::Component>();
    registry.Register<Parallax2D>("Parallax2D", TypeKind::Component).Base<Engine::Component>();
    registry.Register<BackgroundCamera>("BackgroundCamera", TypeKind::Component).Base<Engine::Component>();
    registry.Register<BackgroundImage>("BackgroundImage", TypeKind::Component).Base<Engine::Component>();
    registry.Register<AlignToCamera>("AlignToCamera", TypeKind::Component).Base<Engine::Component>();
    registry.Register<MainCameraTrack>("MainCameraTrack", TypeKind::Record).Base<Engine::TimelineTrack>();
    registry.Register<MainCameraShot>("MainCameraShot", TypeKind::Record).Base<Engine::TimelineClip>();
    registry.Register<CameraFadeTrack>("CameraFadeTrack", TypeKind::Record).Base<Engine::TimelineTrack>();
    registry.Register<CameraFadeShot>("CameraFadeShot", TypeKind::Record).Base<Engine::TimelineClip>();
}

}  // namespace Tavo
