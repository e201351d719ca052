#pragma once
// ActionInstantiate ("Object: Add or remove"): adds an object built from a stored template
// ("templateName", a resource such as "Templates/Lamp"), removes a scene object, or replaces one
// with a new object from the template (in the old one's place).
// - Add: at the template's placement, at a marker ("AtMarker") or at "position" ("AtPosition");
//   an object of the template's name already in the scene is not added twice (logged, ending
//   " won't be instantiated, as it is already present in the scene."). With "parameterID" the new
//   object is written into that SceneObject parameter.
// - Remove goes through the scene changer's deletion schedule (which also ends a list running on
//   the object) at the end of the frame.
// The objects are held by handle between runs, so a removed object is never touched again.
//     {"type": "ActionInstantiate", "invAction": "Add", "templateName": "Templates/Lamp",
//      "positionType": "AtMarker", "marker": "LampSpot"}

#include <string>

#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"

namespace Tavo {

enum class InstantiateAction : int { Add = 0, Remove = 1, Replace = 2 };
enum class InstantiatePosition : int { TemplateDefault = 0, AtMarker = 1, AtPosition = 2 };

class ActionInstantiate final : public Action {
public:
    InstantiateAction invAction = InstantiateAction::Add;
    std::string templateName;
    ObjectActionTarget gameObject;  // the object to remove or replace
    InstantiatePosition positionType = InstantiatePosition::TemplateDefault;
    ObjectActionTarget marker;
    Engine::Vector3 position;
    int parameterID = -1;  // a SceneObject parameter that receives the added object

    ActionInstantiate();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The object the last Add or Replace made; empty once it is gone.
    Engine::SceneObject* Spawned() const { return spawned_.Get(); }

private:
    Engine::SceneObject* Add(const Engine::Vector3* at, const Engine::Quaternion* rotation);
    void Remove(Engine::SceneObject& object);

    Engine::Handle<Engine::SceneObject> runtimeObject_;
    Engine::Handle<Engine::SceneObject> runtimeMarker_;
    Engine::Handle<Engine::SceneObject> spawned_;
    ParameterList* runtimeParameters_ = nullptr;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::InstantiateAction> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::InstantiatePosition> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
