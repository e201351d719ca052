/*
 * Runs the interface's event and draw steps, each updating the canvases first so that it works on
 * current ones.
 */
#include "engine/ui/UiFrame.h"

#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDraw.h"

namespace Engine {

void RunUiEvents() {
    UpdateCanvases();
    if (EventSystem* events = EventSystem::Current())
        events->Process();
}

void DrawUi(DrawList& drawList) {
    UpdateCanvases(CanvasUpdatePass::Repeat);
    DrawCanvases(drawList);
}

}  // namespace Engine
