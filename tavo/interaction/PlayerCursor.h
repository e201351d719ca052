#pragma once
// PlayerCursor: the chosen interaction icon (SelectedCursor, -1 none) that hotspot taps use with
// the choose-interaction-then-hotspot method, and whether the cursor shows. A scene service on the
// game-engine object. The icon comes from the CursorManager's cursorIcons; an ID it lacks is
// refused with a warning and leaves the choice as it was.

#include "engine/core/Component.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Engine {
class Texture;
}

namespace Tavo {

class PlayerCursor final : public Engine::Component, public IPlayerCursor {
public:
    bool ForceOffCursor = false;  // hides the cursor

    // The chosen icon's ID; -1 for none.
    int GetSelectedCursorID() const { return selectedCursorID_; }
    // The chosen icon's position in the cursor manager's list; -1 for none.
    int GetSelectedCursor() const;
    // Chooses the icon with that ID (-1 clears); false, with a warning, when the cursor manager has
    // no such icon.
    bool SetCursorFromID(int id);
    void ResetSelectedCursor() { selectedCursorID_ = -1; }
    void SetCursorVisibility(bool state) { visible_ = state; }
    // Shown: visible, not forced off, and not hidden while a moveable is dragged.
    bool IsCursorShown() const;

    // Reads the cycle inputs ("CycleCursors", "CycleCursorsBack") during gameplay with the
    // choose-interaction-then-hotspot method.
    void UpdateCursor() override;
    // Draws the cursor's picture centred on the pointer, at its own size, in the immediate drawing
    // pass (the main loop calls it only with software cursor rendering). Touch play shows none.
    void DrawCursor() override;
    // The picture shown now: none on touch, when hidden, or (OnlyWhenPaused) outside a pause; in a
    // cutscene the waitIcon; else the chosen icon's texture, the mouseOverIcon over a hotspot, or the
    // pointerIcon. nullptr for none.
    const Engine::Texture* CurrentPicture() const;

private:
    void Cycle(int step);

    int selectedCursorID_ = -1;
    bool visible_ = true;
};

}  // namespace Tavo
