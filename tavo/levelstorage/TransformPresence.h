#pragma once
// Restoring the RememberTransforms of one scene from its stored list, with scene presence and
// bring-back (see RememberTransform.h).

#include <vector>

#include "tavo/levelstorage/RememberTransform.h"

namespace Engine {
class Scene;
}

namespace Tavo {

// 1. Every RememberTransform of the scene with saveScenePresence whose ID has no record, or whose
//    record is save-prevented, is removed at the end of the frame.
// 2. Each record is loaded into the scene's RememberTransform with that ID; when there is none and
//    the record asks for bring-back, the object is made again from its template (found only by
//    the template's RememberTransform ID) and then loaded. No template: a warning naming the ID.
void UnloadTransformData(const std::vector<TransformData>& allTransformData, Engine::Scene& scene);

}  // namespace Tavo
