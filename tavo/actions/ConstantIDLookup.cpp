/*
 * Turns a saved ConstantID into its scene object and back, with 0 standing for "none" in both
 * directions; the search falls through to the next source on a miss, and the first hit wins.
 */
#include "tavo/actions/ConstantIDLookup.h"

#include "engine/core/World.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

Engine::SceneObject* FindObjectWithConstantID(int constantID, const Engine::Scene* scene) {
    if (constantID == 0)
        return nullptr;
    if (scene)
        return ConstantID::FindInScene(constantID, *scene);
    // Without a StateHandler the registered objects are skipped, and the walk over the scenes
    // below still answers.
    if (StateHandler* stateHandler = KickStarter::stateHandler()) {
        if (ConstantID* id = stateHandler->GetConstantIDManager().GetConstantID(constantID, true))
            return &id->GetSceneObject();
    }
    Engine::World& world = Engine::World::Instance();
    for (std::size_t i = 0; i < world.GetSceneCount(); ++i) {
        if (Engine::SceneObject* found = ConstantID::FindInScene(constantID, *world.GetSceneAt(i)))
            return found;
    }
    return ConstantID::FindInScene(constantID, world.GetSurvivorsScene());
}

int ConstantIDOf(const Engine::SceneObject& object) {
    const ConstantID* id = object.GetComponent<ConstantID>();
    return id ? id->constantID : 0;
}

}  // namespace Tavo
