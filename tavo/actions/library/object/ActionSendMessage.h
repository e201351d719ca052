#pragma once
// ActionSendMessage ("Object: Send message"): sends a named message (TurnOn, TurnOff, Interact,
// Kill, or "customMessage", optionally with "customValue") to the components of an object, or of
// it and its children. Without an object: "Cannot send message - no receiving object set!"; when
// no component takes the message it is reported. With ignoreWhenSkipping nothing is sent while
// the list is skipped.
//     {"type": "ActionSendMessage", "linkedObject": "Lamp", "messageToSend": "TurnOn"}

#include <string>

#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"

namespace Tavo {

enum class MessageToSend : int { TurnOn = 0, TurnOff = 1, Interact = 2, Kill = 3, Custom = 4 };

class ActionSendMessage final : public Action {
public:
    bool isPlayer = false;
    int playerID = -1;
    ObjectActionTarget linkedObject;
    bool affectChildren = false;
    MessageToSend messageToSend = MessageToSend::TurnOn;
    std::string customMessage;
    int customMessageParameterID = -1;
    bool sendValue = false;
    int customValue = 0;
    int customValueParameterID = -1;
    bool ignoreWhenSkipping = false;

    ActionSendMessage();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The method name the message calls.
    std::string MessageName() const;

private:
    Engine::Handle<Engine::SceneObject> runtimeObject_;
    std::string runtimeMessage_;
    int runtimeValue_ = 0;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MessageToSend> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
