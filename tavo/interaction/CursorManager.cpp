/*
 * Answers lookups on the cursor settings: icons by ID, their labels, their fallback action lists
 * and the hover prefixes. Icons are identified by their id, while the fallback lists are matched
 * by position, so a lookup by ID first finds the icon's index. Labels and prefixes are translated
 * only for language numbers above 0.
 */
#include "tavo/interaction/CursorManager.h"

#include <algorithm>

#include "tavo/actions/ActionListAsset.h"
#include "tavo/kernel/services/LanguageServices.h"

namespace Tavo {

void CursorIcon::VisitFields(Engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("label", label);
    v.Field("lineID", lineID);
    v.Field("dontCycle", dontCycle);
    v.Field("texture", texture);
}

void HotspotPrefix::VisitFields(Engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("lineID", lineID);
}

// The first icon with the ID wins if two share it. The pointer refers into cursorIcons, so it must
// not be kept across a change to that vector.
const CursorIcon* CursorManager::GetCursorIconFromID(int id) const {
    for (const CursorIcon& icon : cursorIcons) {
        if (icon.id == id)
            return &icon;
    }
    return nullptr;
}

std::vector<int> CursorManager::GetIDArray() const {
    std::vector<int> ids;
    for (const CursorIcon& icon : cursorIcons)
        ids.push_back(icon.id);
    return ids;
}

// Finds the icon's position and takes the list at the same position, so reordering one vector
// without the other pairs icons with the wrong lists. The loop stops at the shorter vector: with
// three icons and two lists, the third icon gets nullptr. An empty entry, or an asset that is not
// an action list, gives nullptr too.
ActionListAsset* CursorManager::GetUnhandledInteraction(int id) const {
    for (std::size_t i = 0; i < cursorIcons.size() && i < unhandledCursorInteractions.size(); ++i) {
        if (cursorIcons[i].id == id)
            return dynamic_cast<ActionListAsset*>(unhandledCursorInteractions[i].Get());
    }
    return nullptr;
}

bool CursorManager::AllowUnhandledIcons() const {
    return std::any_of(unhandledCursorInteractions.begin(), unhandledCursorInteractions.end(),
                       [](const Engine::AssetRef<Engine::Asset>& list) { return list.Get() != nullptr; });
}

// An unknown ID gives an empty string. Language 0 or below returns the label as stored, without
// going through DisplayText.
std::string CursorManager::GetLabelFromID(int id, int languageNumber) const {
    const CursorIcon* icon = GetCursorIconFromID(id);
    if (!icon)
        return {};
    return languageNumber > 0 ? DisplayText(icon->label, icon->lineID, Tavo_TextType::CursorIcon)
                              : icon->label;
}

// n counts from 1, matching the field names; a number outside 1 to 4 gives an empty string.
std::string CursorManager::GetHotspotPrefix(int n, int languageNumber) const {
    const auto shown = [languageNumber](const HotspotPrefix& prefix) {
        return languageNumber > 0 ? DisplayText(prefix.label, prefix.lineID, Tavo_TextType::HotspotPrefix)
                                  : prefix.label;
    };
    switch (n) {
        case 1:
            return shown(hotspotPrefix1);
        case 2:
            return shown(hotspotPrefix2);
        case 3:
            return shown(hotspotPrefix3);
        case 4:
            return shown(hotspotPrefix4);
        default:
            return {};
    }
}

// The strings are the keys used in the asset's data, such as "cursorIcons" and "lookCursor_ID", so
// changing one here stops matching data already written with it.
void CursorManager::VisitFields(Engine::FieldVisitor& v) {
    v.Field("cursorRendering", cursorRendering);
    v.Field("cursorDisplay", cursorDisplay);
    v.Field("allowMainCursor", allowMainCursor);
    v.Field("addHotspotPrefix", addHotspotPrefix);
    v.Field("allowInteractionCursor", allowInteractionCursor);
    v.Field("leftClickExamine", leftClickExamine);
    v.Field("cycleCursors", cycleCursors);
    v.Field("allowIconInput", allowIconInput);
    v.Field("hideCursorWhenDraggingMoveables", hideCursorWhenDraggingMoveables);
    v.Field("pointerIcon", pointerIcon);
    v.Field("mouseOverIcon", mouseOverIcon);
    v.Field("waitIcon", waitIcon);
    v.Field("hotspotPrefix1", hotspotPrefix1);
    v.Field("hotspotPrefix2", hotspotPrefix2);
    v.Field("hotspotPrefix3", hotspotPrefix3);
    v.Field("hotspotPrefix4", hotspotPrefix4);
    v.Field("cursorIcons", cursorIcons);
    v.Field("unhandledCursorInteractions", unhandledCursorInteractions);
    v.Field("passUnhandledHotspotAsParameter", passUnhandledHotspotAsParameter);
    v.Field("lookCursor_ID", lookCursor_ID);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::CursorRendering>::Names() {
    // The table is static because the returned span only points at it; a plain local array would
    // be gone once the function returned.
    static constexpr EnumName names[] = {{0, "Software"}, {1, "Hardware"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::CursorDisplay>::Names() {
    // The numbers must stay equal to the values of CursorDisplay, since they tie each name to its
    // enumerator.
    static constexpr EnumName names[] = {{0, "Always"}, {1, "OnlyWhenPaused"}, {2, "Never"}};
    return names;
}
}  // namespace Engine
