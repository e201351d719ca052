/*
 * Attaches a scene object to a character by making it a child of the character's hand object.
 * AssignValues has to run first, because it resolves the configured fields into the handles and
 * angles that Run works from. Run finishes in one call, and each refusal returns before the object
 * has been reparented or moved.
 */
#include "tavo/actions/library/character/ActionCharHold.h"

#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/Char.h"

namespace Tavo {

ActionCharHold::ActionCharHold() {
    category = ActionCategory::Character;
    title = "Hold object";
    description = "Parents a GameObject to a Character's hand.";
}

void ActionCharHold::AssignValues(ParameterList* parameters) {
    // The -1 fills the slot where ActionCharMove passes its player parameter; this action has no
    // such field.
    runtimeChar_ = Engine::Handle<Engine::Component>(
        ResolveActionChar(parameters, {isPlayer, playerID, -1, parameterID, constantID, _char.Get()}));
    runtimeObject_ = Engine::Handle<Engine::SceneObject>(
        AssignFile(parameters, objectToHoldParameterID, objectToHoldID, objectToHold.Get()));
    runtimeAngles_ = AssignVector3(parameters, localEulerAnglesParameterID, localEulerAngles);
}

float ActionCharHold::Run() {
    // The handle holds a plain Component, so the cast recovers the Char. A null handle stays null
    // through the cast, so one test covers both cases.
    auto* character = dynamic_cast<Char*>(runtimeChar_.Get());
    Engine::SceneObject* object = runtimeObject_.Get();
    if (!character || !object) {
        LogWarning("Cannot hold an object: the character or the object to hold is missing.");
        return 0.0f;
    }
    const std::string& name = character->GetSceneObject().GetName();
    if (charHoldMethod == CharHoldMethod::MoveHandWithIK) {
        LogWarning("Cannot move " + name + "'s hand to the object: 2D characters have no jointed hands.");
        return 0.0f;
    }
    const char* handName = hand == Hand::Left ? "LeftHand" : "RightHand";
    Engine::SceneObject* holder = character->GetSceneObject().FindDescendant(handName);
    if (!holder) {
        holder = character->spriteChild.Get() ? character->spriteChild.Get() : &character->GetSceneObject();
        LogWarning(name + " has no " + handName + " object; " + object->GetName() + " is held at " +
                   holder->GetName() + ".");
    }
    // Parenting an object to itself or to one of its descendants would close a loop in the
    // hierarchy. If the object is the character's own root, for example, the hand lies below it
    // and the hold is refused.
    if (holder == object || holder->IsDescendantOf(*object)) {
        LogWarning("Cannot make " + name + " hold itself or its own hand.");
        return 0.0f;
    }
    object->SetParent(holder, false);
    // Position and angles are relative to the holder, so they are set after SetParent.
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalEulerAngles(runtimeAngles_);
    return 0.0f;
}

// The strings are the keys used in the action's JSON, so renaming one breaks data already written
// with it.
void ActionCharHold::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("_char", _char);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("objectToHold", objectToHold);
    v.Field("objectToHoldID", objectToHoldID);
    v.Field("objectToHoldParameterID", objectToHoldParameterID);
    v.Field("localEulerAngles", localEulerAngles);
    v.Field("localEulerAnglesParameterID", localEulerAnglesParameterID);
    v.Field("charHoldMethod", charHoldMethod);
    v.Field("hand", hand);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ActionCharHold::CharHoldMethod>::Names() {
    static constexpr EnumName names[] = {{0, "ParentObjectToHand"}, {1, "MoveHandWithIK"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::ActionCharHold::Hand>::Names() {
    static constexpr EnumName names[] = {{0, "Left"}, {1, "Right"}};
    return names;
}
}  // namespace Engine
