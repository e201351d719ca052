#pragma once
// The frame's drawing, as the runtime drives it. One render system is current at a time (the
// last one made, until it is destroyed); ImmediateDraw records into the current one's list.
//
// Wiring into the frame phases (FramePhase):
//   Render         RecordFrame(): the draw list is reset to the screen size and every camera's view
//                  of the world is recorded; the user interface appends its canvas items after it.
//   ImmediateDraw  RunImmediatePass(world): the immediate items are dropped and the world's
//                  immediate drawing pass runs (it may run several times; each run starts afresh).
//   EndOfFrame     EndOfFrame(): pending screen captures are answered; then the backend presents
//                  the draw list (or did so before, when its frame reader hands over its frame).

#include "engine/render/DrawList.h"
#include "engine/render/ScreenCapture.h"

namespace Engine {

class World;

class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The current render system; nullptr when none exists.
    static RenderSystem* Current();
    // Makes `system` current (not owned; nullptr for none).
    static void SetCurrent(RenderSystem* system);

    void RecordFrame();
    void BeginImmediatePass() { list_.ClearImmediateItems(); }
    // BeginImmediatePass, then world.RunImmediateDraw().
    void RunImmediatePass(World& world);
    void EndOfFrame();

    // The frame recorded so far; the user interface appends to it during the Render phase.
    DrawList& GetDrawList() { return list_; }
    const DrawList& GetDrawList() const { return list_; }
    ScreenCapture& GetScreenCapture() { return capture_; }

private:
    DrawList list_;
    ScreenCapture capture_;
};

}  // namespace Engine
