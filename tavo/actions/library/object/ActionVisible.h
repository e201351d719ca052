#pragma once
// ActionVisible ("Object: Visibility"): shows or hides an object's renderer (with affectChildren,
// every renderer beneath it too). The object is obToAffect, or the one with constantID, or a
// SceneObject parameter. An object with a LimitVisibility is locked off (Invisible) or unlocked
// (Visible) instead, so its camera rule decides again. An object without a renderer is reported
// and nothing changes.
//     {"type": "ActionVisible", "obToAffect": "Lamp", "visState": "Invisible"}

#include "tavo/actions/Action.h"

namespace Tavo {

enum class VisState : int { Visible = 0, Invisible = 1 };

class ActionVisible final : public Action {
public:
    Engine::Handle<Engine::SceneObject> obToAffect;
    int constantID = 0;
    int parameterID = -1;
    VisState visState = VisState::Visible;
    bool affectChildren = false;

    ActionVisible();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> runtimeObToAffect_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::VisState> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "Visible"}, {1, "Invisible"}};
        return names;
    }
};
}  // namespace Engine
