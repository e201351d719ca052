#pragma once
// The user interface's two frame steps, for the runtime to add to its frame driver:
//   FramePhase::UiEvents  RunUiEvents(): canvases brought up to date, then the current event
//                         system's Process (nothing without one).
//   FramePhase::Render    DrawUi(list): canvases brought up to date, then drawn into `list`
//                         after the world (call after the world has been recorded).

namespace Engine {

class DrawList;

void RunUiEvents();
void DrawUi(DrawList& drawList);

}  // namespace Engine
