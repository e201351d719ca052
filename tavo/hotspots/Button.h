#pragma once
// Button: one interaction of a hotspot (a use interaction for one cursor icon, the examine
// interaction, an inventory interaction for one item, or a fallback). Where its list lives is the
// hotspot's interactionSource: `interaction` (a scene Interaction list), `assetFile`, or a named
// function on `customScriptObject`.
//
//     {"interaction": "Lamp/UseLamp", "iconID": 0, "playerAction": "WalkToMarker"}

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/hotspots/HotspotEnums.h"
#include "tavo/inventory/RuntimeInventory.h"

namespace Tavo {

class Hotspot;

class Button {
public:
    Engine::Handle<Interaction> interaction;
    Engine::AssetRef<ActionListAsset> assetFile;
    Engine::Handle<Engine::SceneObject> customScriptObject;
    std::string customScriptFunction;
    bool isDisabled = false;
    int invID = 0;    // the item of an inventory interaction
    int iconID = -1;  // the cursor icon of a use interaction
    SelectItemMode selectItemMode = SelectItemMode::Use;
    PlayerAction playerAction = PlayerAction::DoNothing;
    bool setProximity = false;
    float proximity = 1.0f;
    bool faceAfter = false;
    bool isBlocking = false;  // the walk there counts as a cutscene
    int parameterID = -1;     // list parameter that receives the hotspot, -1 none
    int invParameterID = -1;  // list parameter that receives the item, -1 none

    // Some field differs from its default.
    bool IsButtonModified() const;
    // The button names a list to run for that source (a scene list, an asset, or an object and a
    // function name).
    bool HasList(InteractionSource source) const;
    // The hover text of this interaction on `hotspot`: the cursor icon's label (the examine icon
    // for the hotspot's look button), or "<prefix1> <item> <prefix2>" for an inventory button,
    // followed by the hotspot's name. The hotspot's name alone when no label is known.
    std::string GetFullLabel(const Hotspot& hotspot, int languageNumber) const;

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
