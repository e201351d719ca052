// Hotspot: set-up, registration, selection, on/off, names and the field declaration. The button
// queries are in HotspotButtons.cpp.

#include "tavo/hotspots/Hotspot.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/hotspots/DetectHotspots.h"
#include "tavo/hotspots/Highlight.h"
#include "tavo/hotspots/InteractiveBoundary.h"
#include "tavo/hotspots/Marker.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/LanguageServices.h"

namespace Tavo {

// Under context-sensitive interaction, which missing settings also count as, a configured
// useButton is moved to the end of useButtons so that the code working on the list finds it.
void Hotspot::Awake() {
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool contextSensitive =
        !settings || settings->interactionMethod == Tavo_InteractionMethod::ContextSensitive;
    if (contextSensitive && useButton.IsButtonModified()) {
        useButtons.push_back(useButton);
        provideUseInteraction = true;
        // Clearing the source leaves the interaction in one place, and IsButtonModified then
        // reports false for it.
        useButton = Button();
        TavoDebug::Log(
            "Hotspot '" + GetName(0) +
                "' has been temporarily upgraded - please view its Inspector when the game ends and "
                "save the scene.",
            &GetSceneObject());
    }
    // Has to come after the upgrade, so that a button just moved into the list can be picked.
    ResetInteractionIndex();
}

void Hotspot::ResetInteractionIndex() {
    // Stays 0 when no button is enabled, even for an empty list, which is why GetCurrentUseIcon
    // checks the range before indexing.
    lastInteractionIndex = 0;
    for (std::size_t i = 0; i < useButtons.size(); ++i) {
        if (IsEnabledButton(useButtons[i])) {
            lastInteractionIndex = static_cast<int>(i);
            break;
        }
    }
}

void Hotspot::CycleUseInteraction(int direction) {
    const auto count = static_cast<int>(useButtons.size());
    if (direction == 0 || count == 0)
        return;
    // Disabled buttons are stepped over. The last step lands on the current button again, so with
    // no other enabled the index keeps its value.
    for (int step = 1; step <= count; ++step) {
        // In C++ the remainder of a negative number is negative, hence the second wrap: from index
        // 0 of three going back, -1 % 3 is -1, plus 3 is 2, and 2 % 3 is 2.
        const int index = ((lastInteractionIndex + (direction > 0 ? step : -step)) % count + count) % count;
        if (IsEnabledButton(useButtons[static_cast<std::size_t>(index)])) {
            lastInteractionIndex = index;
            return;
        }
    }
}

int Hotspot::GetCurrentUseIcon() const {
    if (lastInteractionIndex < 0 || lastInteractionIndex >= static_cast<int>(useButtons.size()))
        return -1;
    return useButtons[static_cast<std::size_t>(lastInteractionIndex)].iconID;
}

void Hotspot::OnEnable() {
    // Registered while enabled; OnDisable passes the same IHotspot pointer to undo it.
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Register(static_cast<IHotspot*>(this));
}

void Hotspot::OnDisable() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Unregister(static_cast<IHotspot*>(this));
}

void Hotspot::Select() {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnChangeHotspot(this, true);
    // highlightWhenSelected is tested here but not in Deselect, so deselecting also fades out a
    // flash or pulse that something else started. HighlightOff does nothing if the highlight is
    // already off.
    if (Highlight* h = highlight.Get(); h && h->highlightWhenSelected)
        h->HighlightOn();
}

void Hotspot::Deselect() {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnChangeHotspot(this, false);
    if (Highlight* h = highlight.Get())
        h->HighlightOff();
}

void Hotspot::DeselectInstant() {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnChangeHotspot(this, false);
    if (Highlight* h = highlight.Get())
        h->HighlightOffInstant();
}

// Gives -1 when there is no content store to ask. TurnOn and TurnOff both test for a negative
// index before setting a layer.
int Hotspot::LayerNamed(const std::string& name) const {
    const Engine::ContentStore* store = ResourceStore();
    if (!store)
        return -1;
    return store->GetProject().LayerIndex(name);
}

void Hotspot::TurnOn(bool manualSet) {
    (void)manualSet;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings) {
        // The layer is set even if the hotspot is already on, and UpdateProximity depends on this
        // to swap between the near and distant layers. If the layer is missing, the object keeps
        // its present one and is still marked as on.
        const std::string& layerName = tooFarAway ? settings->distantHotspotLayer : settings->hotspotLayer;
        const int layer = LayerNamed(layerName);
        if (layer >= 0) {
            GetSceneObject().SetLayer(layer);
        } else {
            TavoDebug::LogWarning("Cannot turn on Hotspot '" + GetName(0) +
                                      "': the project has no layer named '" + layerName + "'.",
                                  &GetSceneObject());
        }
    }
    const bool wasOn = isOn;
    isOn = true;
    // Listeners hear about a real change from off to on, not about a repeated call or a layer
    // swap.
    if (!wasOn) {
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnTurnHotspot(this, true);
    }
}

void Hotspot::TurnOff(bool manualSet) {
    (void)manualSet;
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        const int layer = LayerNamed(settings->deactivatedLayer);
        if (layer >= 0)
            GetSceneObject().SetLayer(layer);
    }
    // The old value is saved before the flag is cleared, so turning off a hotspot that is already
    // off raises no second event.
    const bool wasOn = isOn;
    isOn = false;
    if (wasOn) {
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnTurnHotspot(this, false);
    }
    // Taken out of the detector's list by hand, because a cycled selection there is returned by
    // index without asking whether the hotspot is on.
    if (auto* player = KickStarter::player<IPlayer>()) {
        if (DetectHotspots* detector = player->GetHotspotDetector())
            detector->ForceRemoveHotspot(*this);
    }
    if (Highlight* h = highlight.Get())
        h->HighlightOff();
}

bool Hotspot::IsOn() const {
    // The flag is enough on its own; the layer is consulted only when the flag is false, and
    // without settings the answer is then off.
    if (isOn)
        return true;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings)
        return false;
    return GetSceneObject().GetLayer() != LayerNamed(settings->deactivatedLayer);
}

std::string Hotspot::GetName(int languageNumber) const {
    // An unnamed hotspot goes by its scene object's name, so labels and log messages have
    // something to show.
    const std::string& name = hotspotName.empty() ? GetSceneObject().GetName() : hotspotName;
    if (languageNumber <= 0)
        return name;
    // displayLineID takes precedence over lineID when it is 0 or more. Language 0 and below never
    // get this far and return the name as written.
    return DisplayText(name, displayLineID >= 0 ? displayLineID : lineID, Tavo_TextType::Hotspot);
}

void Hotspot::SetName(const std::string& newName, int newLineID) {
    // Both IDs change together with the text; otherwise GetName would go on looking up the
    // translation of the old name through displayLineID.
    hotspotName = newName;
    lineID = newLineID;
    displayLineID = newLineID;
}

std::string Hotspot::GetFullLabel(int languageNumber, int cursorID) const {
    const Button* button = nullptr;
    // A cursor ID of 0 or more picks the first enabled use button with that icon, and a negative
    // one picks the hotspot's first use button. If no button is found, the label is just the name.
    if (cursorID >= 0) {
        for (const Button& candidate : useButtons) {
            if (candidate.iconID == cursorID && IsEnabledButton(candidate)) {
                button = &candidate;
                break;
            }
        }
    } else {
        button = GetFirstUseButton();
    }
    return button ? button->GetFullLabel(*this, languageNumber) : GetName(languageNumber);
}

bool Hotspot::PlayerIsWithinBoundary() const {
    const InteractiveBoundary* boundary = interactiveBoundary.Get();
    // Without a boundary or a player there is nothing to restrict, so the hotspot counts as
    // reachable. DetectHotspots asks this both when listing a hotspot and when choosing the
    // nearest.
    if (!boundary || !KickStarter::player<IPlayer>())
        return true;
    return boundary->PlayerIsPresent();
}

Engine::Vector3 Hotspot::GetIconPosition() const {
    if (const Engine::SceneObject* centre = centrePoint.Get())
        return centre->GetTransform().GetPosition();
    return GetSceneObject().GetTransform().GetPosition();
}

Engine::Vector3 Hotspot::GetApproachPosition() const {
    // Without a marker the approach point is the hotspot's own position.
    if (const Marker* marker = walkToMarker.Get())
        return marker->Position();
    return GetSceneObject().GetTransform().GetPosition();
}

void Hotspot::UpdateProximity(DetectHotspots* detector) {
    if (!detector)
        return;
    const bool wasFar = tooFarAway;
    // The detector's raw trigger list decides this, not the list its event hook may have replaced.
    // Without a detector the earlier value stands.
    tooFarAway = !detector->IsHotspotInTrigger(*this);
    // Calling TurnOn again moves the object to the layer that fits the new distance, and no event
    // is raised as it is already on. When the player walks away, for instance, tooFarAway becomes
    // true and the object goes to distantHotspotLayer. The isOn test keeps a hotspot that was
    // switched off from being revived by the player's movement.
    if (wasFar != tooFarAway && isOn)
        TurnOn(false);
}

// lastInteractionIndex is not among the fields, since Awake works it out from the buttons. A
// button's own fields are declared in Button::VisitFields.
void Hotspot::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("interactionSource", interactionSource);
    v.Field("limitToCamera", limitToCamera);
    v.Field("interactiveBoundary", interactiveBoundary);
    v.Field("hotspotName", hotspotName);
    v.Field("lineID", lineID);
    v.Field("highlight", highlight);
    v.Field("walkToMarker", walkToMarker);
    v.Field("centrePoint", centrePoint);
    v.Field("provideUseInteraction", provideUseInteraction);
    v.Field("useButton", useButton);
    v.Field("useButtons", useButtons);
    v.Field("oneClick", oneClick);
    v.Field("provideLookInteraction", provideLookInteraction);
    v.Field("lookButton", lookButton);
    v.Field("provideInvInteraction", provideInvInteraction);
    v.Field("invButtons", invButtons);
    v.Field("provideUnhandledUseInteraction", provideUnhandledUseInteraction);
    v.Field("provideUnhandledInvInteraction", provideUnhandledInvInteraction);
    v.Field("unhandledUseButton", unhandledUseButton);
    v.Field("unhandledInvButton", unhandledInvButton);
    v.Field("drawGizmos", drawGizmos);
    v.Field("displayLineID", displayLineID);
    v.Field("iconSortingLayer", iconSortingLayer);
    v.Field("iconSortingOrder", iconSortingOrder);
    v.Field("doubleClickingHotspot", doubleClickingHotspot);
    v.Field("playerTurnsHead", playerTurnsHead);
    v.Field("isOn", isOn);
    v.Field("tooFarAway", tooFarAway);
}

}  // namespace Tavo
