/*
 * Answers questions about pointers from the hits recorded during processing.
 */
#include "engine/ui/BaseInputModule.h"

namespace Engine {

bool BaseInputModule::IsPointerOverUI(int pointerId) const {
    const auto found = pointerHits_.find(pointerId);
    return found != pointerHits_.end() && found->second.over;
}

const RaycastResult* BaseInputModule::GetPointerHit(int pointerId) const {
    const auto found = pointerHits_.find(pointerId);
    // Validity is tested again at each call, so this can return nullptr while IsPointerOverUI
    // still says true.
    if (found == pointerHits_.end() || !found->second.hit.IsValid())
        return nullptr;
    return &found->second.hit;
}

}  // namespace Engine
