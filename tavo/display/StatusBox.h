#pragma once
// StatusBox: the debug status window, drawn in the immediate drawing pass (after the main loop's
// interface pass) when the settings' "showActiveActionLists" is EditorAndBuild. Put it on the
// persistent engine object. The window, titled "Tavo status", 260 pixels wide at the top-left,
// lists the game state, the player, the running lists of both registries and, while gameplay is
// blocked, "Gameplay is blocked".
//
//     {"type": "StatusBox"}

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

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
    // Draws the window when the settings ask for it.
    void DrawDebugWindow();

    void OnImmediateDraw() override { DrawDebugWindow(); }
};

}  // namespace Tavo
