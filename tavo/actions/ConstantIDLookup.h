#pragma once
// Finding scene objects by ConstantID, as saved data and Actions refer to them.

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tavo {

// The object whose ConstantID has that value: with `scene`, only objects of that scene; otherwise
// the registered (enabled) ones first, then every loaded scene and the survivors, so objects that
// are not enabled yet are found too. nullptr for 0 or when none has it.
Engine::SceneObject* FindObjectWithConstantID(int constantID, const Engine::Scene* scene = nullptr);

// The object's ConstantID; 0 when it has none.
int ConstantIDOf(const Engine::SceneObject& object);

}  // namespace Tavo
