#pragma once
// StatusBox: the debug status window, drawn in the immediate drawing pass (after the main loop's
// interface pass) when the settings' "showActiveActionLists" is EditorAndBuild. Put it on the
// persistent engine object. The window, titled "Tavo status", 260 pixels wide and first at the
// top-left, lists the game state, the active profile (with useProfiles), the player, the main
// camera's game camera (and the one a transition comes from), the open conversation (while its
// options show), the running lists of both registries and, while gameplay is blocked, "Gameplay
// is blocked". A press inside the window (left button or a finger) drags it; it stays on screen.
//
//     {"type": "StatusBox"}

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class InputState;
}

namespace Tavo {

class StatusBox final : public Engine::Component {
public:
    static constexpr float kWindowWidth = 260.0f;
    static constexpr float kLineHeight = 21.0f;

    // The window's rectangle (pixels from the bottom-left), set when drawn.
    Engine::Rect debugWindowRect{0, 0, kWindowWidth, kLineHeight};

    StatusBox();

    // The lines the window shows now, in order, the title first.
    static std::vector<std::string> StatusLines();
    // Draws the window when the settings ask for it, after following a drag of it.
    void DrawDebugWindow();
    // Follows this frame's pointer: a press inside debugWindowRect starts a drag, moving the
    // pointer moves the window by as much, letting go ends it.
    void FollowDrag(const Engine::InputState& input);
    // Where the window's top-left corner lies, in pixels right of and below the screen's top-left.
    Engine::Vector2 GetWindowOffset() const { return windowOffset_; }

    void OnImmediateDraw() override { DrawDebugWindow(); }

private:
    Engine::Vector2 windowOffset_;
    Engine::Vector2 lastPointer_;
    bool isDragging_ = false;
};

}  // namespace Tavo
