/*
 * Delivers a named call to an object's components and finishes at once. AssignValues resolves the
 * receiver, the custom text and the custom value; Run then gets the text from MessageName, picks
 * the argument and sends. MessageName reads the resolved text, so for a custom message its result
 * is meaningful only after AssignValues.
 */
#include "tavo/actions/library/object/ActionSendMessage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::MessageToSend>::Names() {
    static constexpr EnumName names[] = {
        {0, "TurnOn"}, {1, "TurnOff"}, {2, "Interact"}, {3, "Kill"}, {4, "Custom"}};
    return names;
}
}  // namespace Engine

namespace Tavo {

ActionSendMessage::ActionSendMessage() {
    category = ActionCategory::Object;
    title = "Send message";
    description =
        "Sends a given message to a GameObject. Can be either a custom string, or one of the common ones "
        "included by default.";
}

void ActionSendMessage::AssignValues(ParameterList* parameters) {
    runtimeObject_ = isPlayer ? PlayerObject(playerID, parameters, -1) : linkedObject.Resolve(parameters);
    // Text and value are resolved even when a built-in message is chosen; MessageName and Run then
    // leave them unused.
    runtimeMessage_ = AssignString(parameters, customMessageParameterID, customMessage);
    runtimeValue_ = AssignInteger(parameters, customValueParameterID, customValue);
}

std::string ActionSendMessage::MessageName() const {
    switch (messageToSend) {
        case MessageToSend::TurnOn:
            return "TurnOn";
        case MessageToSend::TurnOff:
            return "TurnOff";
        case MessageToSend::Interact:
            return "Interact";
        case MessageToSend::Kill:
            return "Kill";
        case MessageToSend::Custom:
            return runtimeMessage_;
    }
    // Reached only if messageToSend holds a number outside the enum; Run reports the empty result
    // as a missing message.
    return {};
}

float ActionSendMessage::Run() {
    Engine::SceneObject* object = runtimeObject_.Get();
    if (!object) {
        LogWarning("Cannot send message - no receiving object set!");
        return 0.0f;
    }
    const std::string message = MessageName();
    if (message.empty()) {
        LogWarning("Cannot send message to " + object->GetName() + " - no message set!");
        return 0.0f;
    }
    // A value goes out only with a custom message. With a resolved value of 7 and sendValue on,
    // Custom sends 7, while TurnOn sends the default argument.
    const Engine::MessageArg argument = messageToSend == MessageToSend::Custom && sendValue
                                            ? Engine::MessageArg(runtimeValue_)
                                            : Engine::MessageArg();
    const int received = object->SendMessage(
        message, argument,
        affectChildren ? Engine::MessageScope::WithChildren : Engine::MessageScope::ThisObject);
    if (received == 0)
        LogWarning("No component of " + object->GetName() + " receives the message '" + message + "'");
    return 0.0f;
}

// Sending has no duration to cut short, so skipping can reuse Run unchanged and the receivers get
// the same message.
void ActionSendMessage::Skip() {
    if (!ignoreWhenSkipping)
        Run();
}

void ActionSendMessage::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    linkedObject.VisitFields(v, "linkedObject", "constantID", "parameterID");
    v.Field("affectChildren", affectChildren);
    v.Field("messageToSend", messageToSend);
    v.Field("customMessage", customMessage);
    v.Field("customMessageParameterID", customMessageParameterID);
    v.Field("sendValue", sendValue);
    v.Field("customValue", customValue);
    v.Field("customValueParameterID", customValueParameterID);
    v.Field("ignoreWhenSkipping", ignoreWhenSkipping);
}

}  // namespace Tavo
