#pragma once
// Hotspot: a tappable region of a scene (a person, a door, a thing) with its interactions: use
// interactions (one per cursor icon), one examine interaction, inventory interactions (one per
// item) and the fallbacks for unmatched icons and items. Its object needs a 2D collider on the
// settings' hotspot layer; PlayerInteraction finds it by a point test there.
//
// While enabled it is registered with the StateHandler (raising OnRegisterHotspot). Turned off, its
// object moves to the settings' deactivated layer, which the point test ignores.
//
//     {"type": "Hotspot", "hotspotName": "Lamp", "highlight": "Lamp",
//      "provideUseInteraction": true, "useButtons": [{"interaction": "Lamp/Use"}],
//      "provideLookInteraction": true, "lookButton": {"interaction": "Lamp/Look"}}

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "tavo/hotspots/Button.h"
#include "tavo/hotspots/HotspotEnums.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Engine {
class Camera;
}

namespace Tavo {

class Highlight;
class InteractiveBoundary;
class InvItem;
class Marker;

class Hotspot final : public Engine::Component, public IHotspot {
public:
    // --- Authored --------------------------------------------------------------------------------
    InteractionSource interactionSource = InteractionSource::InScene;
    Engine::Handle<Engine::Camera> limitToCamera;
    Engine::Handle<InteractiveBoundary> interactiveBoundary;
    std::string hotspotName;  // "" shows the object's name
    int lineID = -1;
    Engine::Handle<Highlight> highlight;
    Engine::Handle<Marker> walkToMarker;
    Engine::Handle<Engine::SceneObject> centrePoint;  // the object's own position when empty
    bool provideUseInteraction = false;
    Button useButton;  // older single use interaction, moved into useButtons when the hotspot starts
    std::vector<Button> useButtons;
    bool oneClick = false;
    bool provideLookInteraction = false;
    Button lookButton;
    bool provideInvInteraction = false;
    std::vector<Button> invButtons;
    bool provideUnhandledUseInteraction = false;
    bool provideUnhandledInvInteraction = false;
    Button unhandledUseButton;
    Button unhandledInvButton;
    bool drawGizmos = true;
    int lastInteractionIndex = 0;
    int displayLineID = -1;
    std::string iconSortingLayer;
    int iconSortingOrder = 0;
    DoubleClickingHotspot doubleClickingHotspot = DoubleClickingHotspot::MakesPlayerRun;
    bool playerTurnsHead = true;
    bool isOn = true;
    bool tooFarAway = false;  // on the distant layer (player-vicinity detection)

    // --- Run state -------------------------------------------------------------------------------
    float iconAlpha = 0.0f;
    bool manuallyShowIcon = false;

    // --- Selection -------------------------------------------------------------------------------
    // OnChangeHotspot(this, true); fades the highlight in when it highlights on selection.
    void Select();
    // OnChangeHotspot(this, false); fades the highlight out.
    void Deselect();
    // As Deselect, the highlight off at once.
    void DeselectInstant();

    // --- On and off ------------------------------------------------------------------------------
    // To the hotspot layer (the distant layer when tooFarAway); OnTurnHotspot(this, true) when it
    // was off.
    void TurnOn() { TurnOn(true); }
    void TurnOn(bool manualSet);
    // To the deactivated layer; OnTurnHotspot(this, false) when it was on; highlight fades out.
    void TurnOff() { TurnOff(true); }
    void TurnOff(bool manualSet);
    // False when the object is on the deactivated layer and isOn is off.
    bool IsOn() const;

    // --- Names and labels ------------------------------------------------------------------------
    // hotspotName, else the object's name: as written for language 0; for any other, in the
    // option text language by displayLineID (else lineID), as written without a translation.
    std::string GetName(int languageNumber) const;
    void SetName(const std::string& newName, int newLineID);
    // The hover text for the use icon `cursorID` (-1: the first use interaction).
    std::string GetFullLabel(int languageNumber, int cursorID) const;

    // --- Buttons ---------------------------------------------------------------------------------
    // The first use button that is not disabled; nullptr when none.
    const Button* GetFirstUseButton() const;
    Button* GetFirstUseButton();
    // The first enabled use button's icon; -1 when none.
    int GetFirstUseIcon() const;
    // The first use button with that icon (enabled or not); nullptr when none.
    Button* GetUseButton(int iconID);
    // The first inventory button for that item (enabled or not); nullptr when none.
    Button* GetInvButton(int invID);
    HotspotInteractionType GetButtonInteractionType(const Button& button) const;
    bool HasContextUse() const;
    bool HasContextLook() const;
    bool IsSingleInteraction() const;
    // An enabled unhandled-inventory button, or an enabled inventory button for the item.
    bool HasInventoryInteraction(const InvItem* item) const;
    bool HasEnabledUseInteraction(int iconID) const;

    // --- Interaction cycling ---------------------------------------------------------------------
    // lastInteractionIndex moves to the next (direction > 0) or previous enabled use button,
    // wrapping; it stays when no other button is enabled.
    void CycleUseInteraction(int direction);
    // lastInteractionIndex becomes the first enabled use button's index (0 when none).
    void ResetInteractionIndex();
    // The icon of the use button at lastInteractionIndex; -1 when the index is out of range.
    int GetCurrentUseIcon() const;
    // True without a boundary or a player, else the boundary's PlayerIsPresent.
    bool PlayerIsWithinBoundary() const;

    // --- Running (forwarded to PlayerInteraction) ------------------------------------------------
    void RunUseInteraction(int iconID = -1);
    void RunExamineInteraction();
    void RunInventoryInteraction(int invID);

    // --- Positions -------------------------------------------------------------------------------
    // centrePoint's world position, else the object's.
    Engine::Vector3 GetIconPosition() const;
    // The walk-to marker's position, else the object's.
    Engine::Vector3 GetApproachPosition() const;

    // --- IHotspot --------------------------------------------------------------------------------
    bool UpdateUnhandledVisibility() override { return true; }
    void UpdateIcon() override {}
    void DrawHotspotIcon(bool inWorldSpace) override { (void)inWorldSpace; }
    void UpdateProximity(DetectHotspots* detector) override;
    void SetProximity(bool isGameplay) override { (void)isGameplay; }
    void LimitToCamera(ICamera& camera) override { (void)camera; }
    Hotspot* AsHotspot() override { return this; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    static bool IsEnabledButton(const Button& button) { return !button.isDisabled; }
    int LayerNamed(const std::string& name) const;
};

}  // namespace Tavo
