#pragma once
// CursorManager: the cursor settings asset (one of the eight managers): how the cursor is drawn,
// its interaction icons (each with an ID and a label), the fallbacks for icons a hotspot does not
// handle, and the words that begin hover labels.
//
//     {"type": "CursorManager", "lookCursor_ID": 1,
//      "cursorIcons": [{"id": 0, "label": "Use"}, {"id": 1, "label": "Examine"}],
//      "unhandledCursorInteractions": ["Lists/UnhandledUse", ""]}

#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/Texture.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class ActionListAsset;

enum class CursorDisplay : int { Always = 0, OnlyWhenPaused = 1, Never = 2 };

// One interaction icon of the cursor.
struct CursorIcon {
    int id = 0;
    std::string label;
    int lineID = -1;
    bool dontCycle = false;
    Engine::AssetRef<Engine::Texture> texture;

    void VisitFields(Engine::FieldVisitor& visitor);
};

// A label-prefix word (hover labels).
struct HotspotPrefix {
    std::string label;
    int lineID = -1;

    void VisitFields(Engine::FieldVisitor& visitor);
};

class CursorManager final : public Engine::Asset, public ICursorManager {
public:
    CursorRendering cursorRendering = CursorRendering::Software;
    CursorDisplay cursorDisplay = CursorDisplay::Always;
    bool allowMainCursor = false;
    bool addHotspotPrefix = false;
    bool allowInteractionCursor = false;
    bool leftClickExamine = false;
    bool cycleCursors = false;
    bool allowIconInput = true;
    bool hideCursorWhenDraggingMoveables = true;
    Engine::AssetRef<Engine::Texture> pointerIcon;
    Engine::AssetRef<Engine::Texture> mouseOverIcon;
    Engine::AssetRef<Engine::Texture> waitIcon;
    HotspotPrefix hotspotPrefix1;
    HotspotPrefix hotspotPrefix2;
    HotspotPrefix hotspotPrefix3;
    HotspotPrefix hotspotPrefix4;
    std::vector<CursorIcon> cursorIcons;
    // By position: entry n is the fallback list of cursorIcons[n]; "" none.
    std::vector<Engine::AssetRef<Engine::Asset>> unhandledCursorInteractions;
    bool passUnhandledHotspotAsParameter = false;
    int lookCursor_ID = 0;

    // nullptr when no icon has that ID.
    const CursorIcon* GetCursorIconFromID(int id) const;
    // The icons' IDs in list order.
    std::vector<int> GetIDArray() const;
    // The fallback list for the icon with that ID; nullptr when none.
    ActionListAsset* GetUnhandledInteraction(int id) const;
    // Some icon has a fallback list.
    bool AllowUnhandledIcons() const;

    // --- ICursorManager ------------------------------------------------------------------------
    CursorRendering GetCursorRendering() const override { return cursorRendering; }
    std::string GetLabelFromID(int id, int languageNumber) const override;
    int GetLookCursorID() const override { return lookCursor_ID; }
    bool AddHotspotPrefix() const override { return addHotspotPrefix; }
    std::string GetHotspotPrefix(int n, int languageNumber) const override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::CursorRendering> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CursorDisplay> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
