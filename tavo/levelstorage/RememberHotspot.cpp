/*
 * Saves a hotspot's on state, button states and name, and puts them back on load. The button
 * states are packed into one text by ButtonStatesText and unpacked by ApplyButtonStates, which
 * must agree on the order of sections and buttons. Start and LoadData share loadedData, so a
 * stored state loaded before Start is not overridden by startState.
 */
#include "tavo/levelstorage/RememberHotspot.h"

#include <vector>

#include "tavo/hotspots/Hotspot.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {

// The look button takes part in the text only where the look interaction is offered.
bool HotspotLookButtonCounts(const Hotspot& hotspot) {
    // Missing settings count as context-sensitive.
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool contextSensitive =
        !settings || settings->interactionMethod == Tavo_InteractionMethod::ContextSensitive;
    return contextSensitive && hotspot.provideLookInteraction;
}

// Three buttons with the second disabled give "1,0,1". The section is never empty, since a missing
// interaction or an empty list gives "0".
std::string HotspotButtonsText(bool provided, const std::vector<Button>& buttons) {
    if (!provided || buttons.empty())
        return "0";
    std::string text;
    for (const Button& button : buttons) {
        if (!text.empty())
            text += ',';
        text += button.isDisabled ? '0' : '1';
    }
    return text;
}

void HotspotApplyButtons(std::vector<Button>& buttons, std::string_view text) {
    const std::vector<std::string_view> pieces = SplitSavedText(text, ',');
    // Stops at the shorter of the two lists: for three buttons and "1,0" the first is enabled, the
    // second disabled and the third left alone.
    for (std::size_t i = 0; i < buttons.size() && i < pieces.size(); ++i)
        buttons[i].isDisabled = pieces[i] != "1";
}

}  // namespace

void RememberHotspot::Start() {
    // Registers again with the constant-ID registry.
    Remember::Start();
    if (loadedData || startState != StartState::Off)
        return;
    if (Hotspot* hotspot = GetComponent<Hotspot>())
        hotspot->TurnOff(false);
}

// "1|1,0|0" means the look button is enabled, the first of two use buttons is enabled and the
// second disabled, and no inventory button is enabled.
std::string RememberHotspot::ButtonStatesText(const Hotspot& hotspot) {
    const bool look = HotspotLookButtonCounts(hotspot) && !hotspot.lookButton.isDisabled;
    return std::string(look ? "1" : "0") + "|" +
           HotspotButtonsText(hotspot.provideUseInteraction, hotspot.useButtons) + "|" +
           HotspotButtonsText(hotspot.provideInvInteraction, hotspot.invButtons);
}

bool RememberHotspot::ApplyButtonStates(Hotspot& hotspot, const std::string& text) {
    const std::vector<std::string_view> sections = SplitSavedText(text, '|');
    // Checked before any button is written, which is what lets a false result mean that nothing
    // changed.
    if (sections.size() != 3)
        return false;
    // Where the look interaction is not offered, the saved "0" says nothing about the button
    // itself, so its own flag is kept.
    if (HotspotLookButtonCounts(hotspot))
        hotspot.lookButton.isDisabled = sections[0] != "1";
    HotspotApplyButtons(hotspot.useButtons, sections[1]);
    HotspotApplyButtons(hotspot.invButtons, sections[2]);
    return true;
}

std::string RememberHotspot::SaveData() {
    RememberRecord record = NewRecord();
    const Hotspot* hotspot = GetComponent<Hotspot>();
    record.Set("isOn", hotspot && hotspot->IsOn());
    record.Set("buttonStates", hotspot ? ButtonStatesText(*hotspot) : std::string());
    record.Set("displayLineID", hotspot ? hotspot->displayLineID : -1);
    record.Set("hotspotName", hotspot ? hotspot->hotspotName : std::string());
    return record.Text();
}

void RememberHotspot::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record =
        ReadRecord(stringData, "HotspotData", {"isOn", "buttonStates"});
    Hotspot* hotspot = GetComponent<Hotspot>();
    bool isOn = true;
    if (!record || !hotspot)
        return;
    if (!record->Get("isOn", isOn)) {
        WarnRecordProblem("HotspotData", "has no true or false isOn, so it was not loaded");
        return;
    }
    // Set only once isOn has been read; after a refused record Start still applies startState.
    loadedData = true;
    // Turning on or off also moves the object to the hotspot or the deactivated layer.
    if (isOn)
        hotspot->TurnOn(false);
    else
        hotspot->TurnOff(false);
    std::string buttonStates;
    record->Get("buttonStates", buttonStates);
    // SaveData writes an empty text when there is no hotspot, so that case passes without a
    // warning.
    if (!buttonStates.empty() && !ApplyButtonStates(*hotspot, buttonStates))
        WarnRecordProblem("HotspotData",
                          "has button states '" + buttonStates +
                              "' that are not three sections joined by \"|\"; the buttons are kept");
    std::string name;
    int lineID = -1;
    record->Get("displayLineID", lineID);
    // Name and line ID are applied together, so a stored line ID has no effect when the name is
    // empty.
    if (record->Get("hotspotName", name) && !name.empty())
        hotspot->SetName(name, lineID);
}

void RememberHotspot::VisitFields(Engine::FieldVisitor& v) {
    Remember::VisitFields(v);
    v.Field("startState", startState);
}

}  // namespace Tavo
