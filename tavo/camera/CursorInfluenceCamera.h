#pragma once
// CursorInfluenceCamera: a game camera that leans towards the cursor in gameplay (the base of the
// two-dimensional cameras). The cursor, mapped to -1..1 per axis, times cursorInfluence is the
// wanted lean; the lean eases towards it by frame time x followCursorSpeed. Outside gameplay the
// lean keeps its last value.
//
// Fields: "followCursor" (default false), "cursorInfluence" (default (0.3, 0.1)),
// "constrainCursorInfluenceX"/"Y" with "limitCursorInfluenceX"/"Y" (min, max),
// "followCursorSpeed" (default 3).

#include "tavo/camera/GameCameraBase.h"

namespace Tavo {

class CursorInfluenceCamera : public _Camera {
public:
    bool followCursor = false;
    Engine::Vector2 cursorInfluence{0.3f, 0.1f};
    bool constrainCursorInfluenceX = false;
    Engine::Vector2 limitCursorInfluenceX{-1.0f, 1.0f};
    bool constrainCursorInfluenceY = false;
    Engine::Vector2 limitCursorInfluenceY{-1.0f, 1.0f};
    float followCursorSpeed = 3.0f;

    Engine::Vector2 CreateRotationOffset() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    Engine::Vector2 actualCursorOffset_;
};

}  // namespace Tavo
