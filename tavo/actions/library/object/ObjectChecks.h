#pragma once
// The object checks (two outputs each; a missing subject stops the list with a warning):
// - ActionVisibleCheck ("Check visibility"): the object's renderer is enabled ("checkVisState"
//   InScene), or was drawn by a camera last frame (InCamera); a sprite fader's alpha must also be
//   above 0. An object without a renderer: "Cannot check visibility of <name> as it has no
//   renderer component".
// - ActionObjectCheck ("Check presence"): the object exists and is active in the scene.
// - ActionTagCheck ("Check tag"): the object's tag against "tags" (several separated by ";") by
//   "tagCheckMethod" (Equals, StartsWith, EndsWith, Contains); a tag the project does not define
//   is reported ("No '<tag>' tag exists - please define one in the Tags Manager.").
//     {"type": "ActionTagCheck", "obToCheck": "Lamp", "tags": "Lamp;Light"}

#include <string>

#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"

namespace Tavo {

enum class CheckVisState : int { InScene = 0, InCamera = 1 };
enum class TagCheckMethod : int { Equals = 0, StartsWith = 1, EndsWith = 2, Contains = 3 };

class ActionVisibleCheck final : public ActionCheck {
public:
    ObjectActionTarget target;
    CheckVisState checkVisState = CheckVisState::InScene;

    ActionVisibleCheck();
    void AssignValues(ParameterList* parameters) override;
    ActionEnd End(const ActionSequence& actions) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> runtimeObject_;
};

class ActionObjectCheck final : public ActionCheck {
public:
    ObjectActionTarget target;

    ActionObjectCheck();
    void AssignValues(ParameterList* parameters) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> runtimeObject_;
};

class ActionTagCheck final : public ActionCheck {
public:
    ObjectActionTarget target;
    std::string tags;
    TagCheckMethod tagCheckMethod = TagCheckMethod::Equals;

    ActionTagCheck();
    void AssignValues(ParameterList* parameters) override;
    ActionEnd End(const ActionSequence& actions) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> runtimeObject_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::CheckVisState> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::TagCheckMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
