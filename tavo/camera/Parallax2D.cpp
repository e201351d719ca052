/*
 * Moves a layer by an offset taken from the main camera or the cursor, scaled by its depth. The
 * layer is registered with the state handler while it is enabled, and UpdateOffset recomputes its
 * local position from the start position that Awake stored. Awake must therefore run before the
 * first update, or the layer would be placed relative to zero.
 */
#include "tavo/camera/Parallax2D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

// The start position is read once, and each update adds to it rather than to the current position,
// so the offset does not pile up from update to update.
void Parallax2D::Awake() {
    const Engine::Vector3 start = GetTransform().GetLocalPosition();
    xStart_ = start.x;
    yStart_ = start.y;
}

void Parallax2D::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(static_cast<IParallax2D*>(this));
}

void Parallax2D::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(static_cast<IParallax2D*>(this));
}

// Without a main camera or player input, whichever the layer reacts to, it returns early and the
// layer stays where it is.
void Parallax2D::UpdateOffset() {
    Engine::Vector2 offset;
    if (reactsTo == ParallaxReactsTo::Camera) {
        const MainCamera* main = KickStarter::mainCamera();
        if (!main)
            return;
        const _Camera* attached = main->attachedCamera.Get();
        const Engine::Camera* engineCamera = attached ? attached->GetEngineCamera() : nullptr;
        if (attached && attached->Is2D() && engineCamera && !engineCamera->orthographic) {
            offset = main->GetPerspectiveOffset();
        } else {
            const Engine::Vector3 position = main->GetTransform().GetPosition();
            offset = {position.x, position.y};
        }
    } else {
        const PlayerInput* input = KickStarter::playerInput();
        if (!input)
            return;
        const Engine::Rect safe = Engine::Screen::SafeArea();
        const Engine::Vector2 cursor = input->GetMousePosition();
        // The lower bound of 1 prevents a division by zero when the safe area is empty.
        const float halfWidth = std::max(safe.width * 0.5f, 1.0f);
        const float halfHeight = std::max(safe.height * 0.5f, 1.0f);
        // For a safe area 1920 wide, cursor x 1 gives 1, 961 gives 0 and 1920 gives about -1. With
        // a positive depth the layer thus moves against the cursor.
        offset = {(1.0f - cursor.x) / halfWidth + 1.0f, (1.0f - cursor.y) / halfHeight + 1.0f};
    }
    if (limitX)
        offset.x = std::clamp(offset.x, std::min(minX, maxX), std::max(minX, maxX));
    if (limitY)
        offset.y = std::clamp(offset.y, std::min(minY, maxY), std::max(minY, maxY));

    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.GetLocalPosition();
    if (xScroll)
        position.x = xStart_ + offset.x * depth + xOffset;
    if (yScroll)
        position.y = yStart_ + offset.y * depth + yOffset;
    transform.SetLocalPosition(position);
}

void Parallax2D::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("reactsTo", reactsTo);
    v.Field("depth", depth);
    v.Field("xScroll", xScroll);
    v.Field("yScroll", yScroll);
    v.Field("xOffset", xOffset);
    v.Field("yOffset", yOffset);
    v.Field("limitX", limitX);
    v.Field("minX", minX);
    v.Field("maxX", maxX);
    v.Field("limitY", limitY);
    v.Field("minY", minY);
    v.Field("maxY", maxY);
}

}  // namespace Tavo
