/*
 * Keeps the pointer to the current render system and passes the frame phases on to the draw list,
 * the world and the screen capture.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRecorder.h"

namespace Engine {
namespace {

RenderSystem*& CurrentSystem() {
    static RenderSystem* current = nullptr;
    return current;
}

}  // namespace

RenderSystem::RenderSystem() {
    CurrentSystem() = this;
}

RenderSystem::~RenderSystem() {
    // With two systems alive, destroying the older one must not unset the newer one, which took
    // over in its constructor.
    if (CurrentSystem() == this)
        CurrentSystem() = nullptr;
}

RenderSystem* RenderSystem::Current() {
    return CurrentSystem();
}

void RenderSystem::SetCurrent(RenderSystem* system) {
    CurrentSystem() = system;
}

void RenderSystem::RecordFrame() {
    // The reset comes first, so the views are recorded into a list of the current screen size.
    list_.Reset(Screen::Width(), Screen::Height());
    WorldRecorder::Record(list_);
}

void RenderSystem::RunImmediatePass(World& world) {
    BeginImmediatePass();
    world.RunImmediateDraw();
}

void RenderSystem::EndOfFrame() {
    capture_.Deliver(list_);
}

}  // namespace Engine
