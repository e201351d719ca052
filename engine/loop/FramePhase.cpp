/*
 * Maps a phase to the string literal that FrameDriver puts in its error messages, so the caller
 * has nothing to free.
 */
#include "engine/loop/FramePhase.h"

namespace Engine {

const char* FramePhaseName(FramePhase phase) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a newly added phase.
    switch (phase) {
        case FramePhase::PollInput:
            return "PollInput";
        case FramePhase::FixedUpdate:
            return "FixedUpdate";
        case FramePhase::PhysicsStep:
            return "PhysicsStep";
        case FramePhase::AfterFixedStep:
            return "AfterFixedStep";
        case FramePhase::UiEvents:
            return "UiEvents";
        case FramePhase::Update:
            return "Update";
        case FramePhase::AfterUpdate:
            return "AfterUpdate";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Render:
            return "Render";
        case FramePhase::ImmediateDraw:
            return "ImmediateDraw";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        case FramePhase::Cleanup:
            return "Cleanup";
    }
    // Reached only when an int that matches no enumerator was cast to FramePhase.
    return "?";
}

}  // namespace Engine
