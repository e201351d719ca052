#include "engine/scene/AsyncSceneLoad.h"

namespace Engine {

float AsyncSceneLoad::Progress() const {
    // Exactly 0.9 at the last stage, so callers can compare with >= 0.9.
    static constexpr float kStageProgress[kStagesToReady + 1] = {0.0f, 0.3f, 0.6f, 0.9f};
    if (done_)
        return 1.0f;
    return kStageProgress[stage_];
}

}  // namespace Engine
