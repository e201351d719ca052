// DragBase: the grab icon drawn over a draggable that can be grabbed.

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/Texture.h"
#include "tavo/interaction/CursorManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/moveables/DragBase.h"

namespace Tavo {

void DragBase::DrawGrabIcon() {
    // A held object is left out because the player already has it, and CanBeGrabbed keeps the icon
    // off objects that would not respond.
    if (!showIcon || isHeld || !CanBeGrabbed())
        return;
    const auto* cursors = KickStarter::cursorManager<CursorManager>();
    const Engine::Camera* camera = KickStarter::CameraMain();
    if (!cursors || !camera)
        return;
    const CursorIcon* icon = cursors->GetCursorIconFromID(iconID);
    const Engine::Texture* picture = icon ? icon->texture.Get() : nullptr;
    // An ID without an icon, an icon without a texture and an empty texture all end here, so the
    // division below works on a real size.
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0)
        return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(GetSceneObject().GetTransform().GetPosition());
    const auto width = static_cast<float>(picture->Width());
    const auto height = static_cast<float>(picture->Height());
    // The rectangle starts half a picture before the centre: 64 x 32 at (400, 300) starts at (368,
    // 284).
    Engine::ImmediateDraw::DrawTexture(
        Engine::Rect(screen.x - width / 2, screen.y - height / 2, width, height), picture);
}

}  // namespace Tavo
