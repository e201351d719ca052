#pragma once
// What hotspots and the hotspot Actions ask of PlayerInteraction (which implements this): running
// an interaction on a hotspot. Each starts the same way a tap does (see PlayerInteraction).

namespace Tavo {

class Hotspot;

class IHotspotInteractionRunner {
public:
    virtual ~IHotspotInteractionRunner() = default;
    // The use interaction for that cursor icon (-1: the first enabled one).
    virtual void UseHotspot(Hotspot* hotspot, int selectedCursorID) = 0;
    virtual void ExamineHotspot(Hotspot* hotspot) = 0;
    // With requireCarry (CustomScript interaction method only) an item the player does not carry
    // is refused with a warning.
    virtual void UseInventoryOnHotspot(Hotspot* hotspot, int inventoryItemID, bool requireCarry) = 0;
};

}  // namespace Tavo
