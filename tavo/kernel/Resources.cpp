/*
 * Reaches the content store through the world's scene manager, which is looked up again on every
 * call.
 */
#include "tavo/kernel/Resources.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace Tavo {

Engine::ContentStore* ResourceStore() {
    Engine::SceneManager* scenes = Engine::SceneManager::Find(Engine::World::Instance());
    return scenes ? &scenes->Store() : nullptr;
}

}  // namespace Tavo
