#include "engine/scene/AsyncSceneLoad.h"

namespace Engine {

float AsyncSceneLoad::Progress() const {
    if (done_)
        return 1.0f;
    // Exactly 0.9 at the last stage, so callers can compare with >= 0.9.
    if (stage_ >= kStagesToReady)
        return 0.9f;
    return 0.9f * static_cast<float>(stage_) / static_cast<float>(kStagesToReady);
}

}  // namespace Engine
