/*
 * Turns contacts with a 2D collider, or positions tested against it, into runs of the trigger's
 * action list. Physics callbacks go through OnContact and the per-frame test goes through _Update;
 * detectionMethod lets just one of the two routes act. Both ask IsObjectCorrect for permission and
 * then call Interact with the object, which fills in a parameter before the inherited Interact
 * starts the list. The position route also keeps lastFrameWithins between frames, since entering
 * and leaving can only be told by comparing with the previous test.
 */
#include "tavo/actions/Tavo_Trigger.h"

#include <sstream>

#include "engine/physics2d/Collider2D.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

namespace {

// Empty pieces are dropped but spaces are kept: "Cat;;Dog;" gives "Cat" and "Dog", while "Cat;
// Dog" gives "Cat" and " Dog" with its leading space. An empty text gives no names, so the
// detection modes that use it then match nothing.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::stringstream stream(text);
    std::string name;
    while (std::getline(stream, name, ';')) {
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}

// Null while there is no player; callers compare against it or skip it, and never dereference it
// unchecked.
Engine::SceneObject* PlayerObject() {
    Engine::Component* player = KickStarter::player<Engine::Component>();
    return player ? &player->GetSceneObject() : nullptr;
}

}  // namespace

// The cast picks the ITrigger base of this object, and OnDisable uses the same cast so that both
// calls pass the same pointer.
void Tavo_Trigger::OnEnable() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Register(static_cast<ITrigger*>(this));
}

// Gives registration a second chance if no state handler was available when OnEnable ran. Register
// can therefore be called twice for one trigger.
void Tavo_Trigger::Start() {
    OnEnable();
}

void Tavo_Trigger::OnDisable() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Unregister(static_cast<ITrigger*>(this));
}

Engine::Collider2D* Tavo_Trigger::GetCollider() const {
    return GetComponent<Engine::Collider2D>();
}

// Object modes compare addresses, so a missing player or an empty obToDetect matches nothing. The
// list modes need just one of the names to fit: "Cat;Dog" accepts an object tagged Dog.
bool Tavo_Trigger::MatchesDetects(const Engine::SceneObject& object) const {
    switch (detects) {
        case TriggerDetects::Player:
            return &object == PlayerObject();
        case TriggerDetects::AnyObjectWithComponent:
            for (const std::string& name : SplitNames(detectComponent)) {
                if (object.GetComponentByTypeName(name))
                    return true;
            }
            return false;
        case TriggerDetects::AnyObject:
            return true;
        case TriggerDetects::SetObject:
            return &object == obToDetect.Get();
        case TriggerDetects::AnyObjectWithTag:
            for (const std::string& tag : SplitNames(detectComponent)) {
                if (object.CompareTag(tag))
                    return true;
            }
            return false;
    }
    // Reached only when detects holds a number outside the enum, for which nothing matches.
    return false;
}

// The checks run from global state to the single object, and a missing state handler blocks firing
// altogether. OnlyDuringGameplay demands the Normal state exactly, whereas OnlyDuringCutscenes
// relies on IsInGameplay.
bool Tavo_Trigger::IsObjectCorrect(const Engine::SceneObject* object) const {
    const StateHandler* stateHandler = KickStarter::stateHandler();
    if (!stateHandler || !object || stateHandler->gameState() == GameState::Paused)
        return false;
    if (triggerReacts == TriggerReacts::OnlyDuringGameplay && stateHandler->gameState() != GameState::Normal)
        return false;
    if (triggerReacts == TriggerReacts::OnlyDuringCutscenes && stateHandler->IsInGameplay())
        return false;
    if (stateHandler->AreTriggersDisabled())
        return false;
    // With TransformPosition the candidates were already chosen by obsToDetect and detectsPlayer,
    // so detects is not consulted.
    return detectionMethod == TriggerDetectionMethod::TransformPosition || MatchesDetects(*object);
}

void Tavo_Trigger::OnTriggerEnter(Engine::Component& other) {
    OnContact(0, other);
}

void Tavo_Trigger::OnTriggerStay(Engine::Component& other) {
    OnContact(1, other);
}

void Tavo_Trigger::OnTriggerExit(Engine::Component& other) {
    OnContact(2, other);
}

// The phase numbers 0, 1 and 2 are those of triggerType, so a plain comparison drops the contacts
// this trigger does not react to.
void Tavo_Trigger::OnContact(int phase, Engine::Component& other) {
    if (detectionMethod != TriggerDetectionMethod::PhysicsCollision || triggerType != phase)
        return;
    Engine::SceneObject& object = other.GetSceneObject();
    if (IsObjectCorrect(&object))
        Interact(object);
}

void Tavo_Trigger::_Update() {
    if (detectionMethod != TriggerDetectionMethod::TransformPosition)
        return;
    const Engine::Collider2D* collider = GetCollider();
    if (!collider)
        return;
    // Holds one slot per handle, empty handles included, because the slot number also indexes
    // lastFrameWithins. With two handles and detectsPlayer on, the player is slot 2. Dropping
    // nulls here would shift the remembered states onto other objects.
    std::vector<Engine::SceneObject*> tested;
    for (const Engine::Handle<Engine::SceneObject>& handle : obsToDetect)
        tested.push_back(handle.Get());
    if (detectsPlayer)
        tested.push_back(PlayerObject());
    // Existing flags survive the resize and new slots start as outside, so an object already
    // within the shape at its first test counts as entering.
    lastFrameWithins.resize(tested.size(), false);
    for (std::size_t i = 0; i < tested.size(); ++i) {
        Engine::SceneObject* object = tested[i];
        if (!object)
            continue;
        const Engine::Vector3 position = object->GetTransform().GetPosition();
        const bool inside = collider->OverlapPoint(Engine::Vector2(position.x, position.y));
        const bool wasInside = lastFrameWithins[i];
        // For an object found outside, inside, inside, outside over four frames, type 0 fires on
        // the second, type 1 on the second and third, and type 2 on the fourth.
        const bool fires = (triggerType == 0 && inside && !wasInside) || (triggerType == 1 && inside) ||
                           (triggerType == 2 && !inside && wasInside);
        // Stored before the permission check and whatever its result, so an entry made while
        // firing is blocked is used up and does not fire later.
        lastFrameWithins[i] = inside;
        if (fires && IsObjectCorrect(object))
            Interact(*object);
    }
}

// The order matters: the hotspot is deselected and the event raised first, then the parameter is
// set, and the list starts last so that its Actions can read the object.
void Tavo_Trigger::Interact(Engine::SceneObject& collisionOb) {
    if (actionListType == ActionListType::PauseGameplay) {
        if (IPlayerInteraction* interaction = KickStarter::playerInteraction<IPlayerInteraction>())
            interaction->DeselectHotspotInstantly();
    }
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnRunTrigger(this, &collisionOb);
    if (source == ActionListSource::AssetFile) {
        ActionListAsset* asset = assetFile.Get();
        if (asset && asset->useParameters && !asset->parameters.empty()) {
            // With syncParamValues the asset's own parameter is written, otherwise the one in this
            // trigger's local list. An ID that is not found leaves the values alone and the list
            // still runs.
            ActionParameter* parameter = syncParamValues ? asset->GetParameter(objectParameterID)
                                                         : FindParameter(&parameters, objectParameterID);
            if (parameter)
                parameter->SetValue(&collisionOb);
        }
    } else if (useParameters && !parameters.empty()) {
        // A list of its own ignores objectParameterID and uses the front parameter. If that has
        // another type, a warning is logged and the list runs without the object.
        ActionParameter& first = parameters.front();
        if (first.parameterType == ParameterType::SceneObject) {
            first.SetValue(&collisionOb);
        } else {
            TavoDebug::LogWarning("Cannot set the value of parameter 0 ('" + first.label +
                                      "') as it is not of the type 'Game Object'.",
                                  this);
        }
    }
    Interact();
}

// The word only completes the warning text; enabled alone decides the collider's state.
void Tavo_Trigger::SetColliderEnabled(bool enabled, const char* word) {
    Engine::Collider2D* collider = GetCollider();
    if (!collider) {
        TavoDebug::LogWarning(std::string("Cannot turn ") + GetSceneObject().GetName() + " " + word +
                                  " because it has no Collider component.",
                              this);
        return;
    }
    collider->SetEnabled(enabled);
}

void Tavo_Trigger::TurnOn() {
    SetColliderEnabled(true, "on");
}

void Tavo_Trigger::TurnOff() {
    SetColliderEnabled(false, "off");
}

bool Tavo_Trigger::IsOn() const {
    const Engine::Collider2D* collider = GetCollider();
    return collider && collider->IsEnabled();
}

// Base fields are visited before the trigger's own. The key strings are the names used in the
// data, so they must stay stable; lastFrameWithins is run state and is left out.
void Tavo_Trigger::VisitFields(Engine::FieldVisitor& v) {
    ActionList::VisitFields(v);
    v.Field("detects", detects);
    v.Field("obToDetect", obToDetect);
    v.Field("detectComponent", detectComponent);
    v.Field("triggerType", triggerType);
    v.Field("cancelInteractions", cancelInteractions);
    v.Field("triggerReacts", triggerReacts);
    v.Field("detectionMethod", detectionMethod);
    v.Field("detectsPlayer", detectsPlayer);
    v.Field("obsToDetect", obsToDetect);
    v.Field("objectParameterID", objectParameterID);
}

}  // namespace Tavo

namespace Engine {

// The numbers must agree with the enum's values. The array is static because the returned span
// only points to it and would otherwise dangle; the two tables below rely on the same rule.
std::span<const EnumName> EnumTraits<Tavo::TriggerDetects>::Names() {
    static constexpr EnumName names[] = {{0, "Player"},
                                         {1, "AnyObjectWithComponent"},
                                         {2, "AnyObject"},
                                         {3, "SetObject"},
                                         {4, "AnyObjectWithTag"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::TriggerReacts>::Names() {
    static constexpr EnumName names[] = {
        {0, "OnlyDuringGameplay"}, {1, "OnlyDuringCutscenes"}, {2, "DuringCutscenesAndGameplay"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::TriggerDetectionMethod>::Names() {
    static constexpr EnumName names[] = {{0, "PhysicsCollision"}, {1, "TransformPosition"}};
    return names;
}

}  // namespace Engine
