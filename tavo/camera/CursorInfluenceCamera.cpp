/*
 * Turns the mouse position into a small, smoothed view offset that derived cameras and the view
 * builder can add to a camera's pose. The smoothed value lives in actualCursorOffset_ and is
 * advanced inside CreateRotationOffset itself, so the number of calls per frame affects how fast
 * it moves.
 */
#include "tavo/camera/CursorInfluenceCamera.h"

#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

Engine::Vector2 CursorInfluenceCamera::CreateRotationOffset() {
    if (!followCursor)
        return Engine::Vector2::Zero();
    // If a service is missing or play is paused by another state, the stored lean is returned
    // unchanged, so the view does not jump.
    const StateHandler* handler = KickStarter::stateHandler();
    const PlayerInput* input = KickStarter::playerInput();
    if (handler && input && handler->IsInGameplay()) {
        const Engine::Vector2 half{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                   static_cast<float>(Engine::Screen::Height()) * 0.5f};
        const Engine::Vector2 mouse = input->GetMousePosition();
        // On a 1920 x 1080 screen a mouse at (1440, 540) gives (0.5, 0), and the screen centre
        // gives (0, 0).
        Engine::Vector2 cursor{mouse.x / half.x - 1.0f, mouse.y / half.y - 1.0f};
        if (cursor.SqrMagnitude() < 1.96f) {
            if (constrainCursorInfluenceX)
                cursor.x = ConstrainAxis(cursor.x, limitCursorInfluenceX);
            if (constrainCursorInfluenceY)
                cursor.y = ConstrainAxis(cursor.y, limitCursorInfluenceY);
        }
        const Engine::Vector2 wanted = Engine::Vector2::Scale(cursor, cursorInfluence);
        const float step = static_cast<float>(Engine::Time::DeltaTime()) * followCursorSpeed;
        // With cursor x 0.5 and influence 0.3 the goal is 0.15; a 0.02 s frame at speed 3 covers
        // 0.06 of the gap, so a lean of 0 becomes 0.009.
        actualCursorOffset_ = Engine::Vector2::Lerp(actualCursorOffset_, wanted, step);
    }
    return actualCursorOffset_;
}

void CursorInfluenceCamera::VisitFields(Engine::FieldVisitor& v) {
    _Camera::VisitFields(v);
    v.Field("followCursor", followCursor);
    v.Field("cursorInfluence", cursorInfluence);
    v.Field("constrainCursorInfluenceX", constrainCursorInfluenceX);
    v.Field("limitCursorInfluenceX", limitCursorInfluenceX);
    v.Field("constrainCursorInfluenceY", constrainCursorInfluenceY);
    v.Field("limitCursorInfluenceY", limitCursorInfluenceY);
    v.Field("followCursorSpeed", followCursorSpeed);
}

}  // namespace Tavo
