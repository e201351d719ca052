/*
 * Works out, for one button of a hotspot, whether it was set up, whether it has a list to run and
 * what its hover text says. For the text, GetFullLabel asks the hotspot what kind of interaction
 * the button is, takes words from the cursor manager and the inventory, and joins them in front of
 * the hotspot's name. Hotspot::Awake relies on IsButtonModified to decide whether a lone use
 * button moves into the hotspot's list.
 */
#include "tavo/hotspots/Button.h"

#include "tavo/hotspots/Hotspot.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

namespace {

std::string JoinButtonLabel(const std::string& prefix, const std::string& name) {
    // Without this test an empty prefix would leave a leading space: "" and "Lamp" give "Lamp",
    // while "Use" and "Lamp" give "Use Lamp".
    if (prefix.empty())
        return name;
    return prefix + " " + name;
}

}  // namespace

bool Button::IsButtonModified() const {
    // Comparing with a fresh Button keeps the defaults in one place, the header. A field added
    // there must also join this test, or a change to it alone goes unnoticed.
    const Button defaults;
    return interaction.Get() != nullptr || assetFile.Get() != nullptr ||
           customScriptObject.Get() != nullptr || customScriptFunction != defaults.customScriptFunction ||
           isDisabled != defaults.isDisabled || invID != defaults.invID || iconID != defaults.iconID ||
           selectItemMode != defaults.selectItemMode || playerAction != defaults.playerAction ||
           setProximity != defaults.setProximity || proximity != defaults.proximity ||
           faceAfter != defaults.faceAfter || isBlocking != defaults.isBlocking ||
           parameterID != defaults.parameterID || invParameterID != defaults.invParameterID;
}

bool Button::HasList(InteractionSource source) const {
    switch (source) {
        case InteractionSource::InScene:
            return interaction.Get() != nullptr;
        case InteractionSource::AssetFile:
            return assetFile.Get() != nullptr;
        case InteractionSource::CustomScript:
            // An object without a function name does not say what to call, so both are required.
            return customScriptObject.Get() != nullptr && !customScriptFunction.empty();
    }
    return false;
}

std::string Button::GetFullLabel(const Hotspot& hotspot, int languageNumber) const {
    const std::string name = hotspot.GetName(languageNumber);
    const auto* cursors = KickStarter::cursorManager<ICursorManager>();
    const HotspotInteractionType type = hotspot.GetButtonInteractionType(*this);
    if (type == HotspotInteractionType::Inventory) {
        const auto* inventory = KickStarter::inventoryManager<InventoryManager>();
        const InvItem* item = inventory ? inventory->GetItem(invID) : nullptr;
        if (!item)
            return name;
        // With prefixes "Use" and "on", item "Key" and hotspot "Door", the label grows as "Use
        // Key", "Use Key on", "Use Key on Door".
        std::string label = cursors ? cursors->GetHotspotPrefix(1, languageNumber) : std::string();
        label = JoinButtonLabel(label, item->GetLabel(languageNumber));
        const std::string after = cursors ? cursors->GetHotspotPrefix(2, languageNumber) : std::string();
        return JoinButtonLabel(JoinButtonLabel(label, after), name);
    }
    if (!cursors)
        return name;
    // The examine button takes the look cursor's ID, since iconID describes use interactions and
    // may still be -1 here.
    const int icon = type == HotspotInteractionType::Examine ? cursors->GetLookCursorID() : iconID;
    return JoinButtonLabel(cursors->GetLabelFromID(icon, languageNumber), name);
}

void Button::VisitFields(Engine::FieldVisitor& v) {
    v.Field("interaction", interaction);
    v.Field("assetFile", assetFile);
    v.Field("customScriptObject", customScriptObject);
    v.Field("customScriptFunction", customScriptFunction);
    v.Field("isDisabled", isDisabled);
    v.Field("invID", invID);
    v.Field("iconID", iconID);
    v.Field("selectItemMode", selectItemMode);
    v.Field("playerAction", playerAction);
    v.Field("setProximity", setProximity);
    v.Field("proximity", proximity);
    v.Field("faceAfter", faceAfter);
    v.Field("isBlocking", isBlocking);
    v.Field("parameterID", parameterID);
    v.Field("invParameterID", invParameterID);
}

}  // namespace Tavo
