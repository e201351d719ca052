#pragma once
// RememberHotspot: remembers whether the object's Hotspot is on, which of its buttons are enabled,
// and its name. Record HotspotData: isOn, buttonStates, displayLineID, hotspotName.
//
// buttonStates is three sections joined by "|": the look button ("1" when context-sensitive
// interaction is used or there are no settings, the hotspot provides a look interaction and its
// look button is enabled, else "0"); the use buttons ("1"/"0" each, joined by ","; "0" without use
// interaction or use buttons); the inventory buttons (the same). Loading disables every button
// whose piece is not "1", for as many buttons as both have; a text without three sections is
// skipped with a warning naming it.
//
// At creation (while the game runs, unless data was loaded first) the hotspot is turned off when
// startState is Off.
//     {"type": "RememberHotspot", "constantID": 12, "startState": "On"}

#include <string>

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class Hotspot;

class RememberHotspot final : public Remember {
public:
    StartState startState = StartState::On;
    bool loadedData = false;

    void Start() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The button-state text of the hotspot (see above).
    static std::string ButtonStatesText(const Hotspot& hotspot);
    // Applies such a text; false (nothing changed) when it does not have three sections.
    static bool ApplyButtonStates(Hotspot& hotspot, const std::string& text);
};

}  // namespace Tavo
