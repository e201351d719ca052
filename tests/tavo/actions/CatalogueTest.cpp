// The catalogue of Action kinds: every registered kind builds with defaults, survives a JSON round trip
// and carries the category and title of its catalogue entry. The entries not yet registered are printed.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/serial/Json.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

// Compares the type registry with a fixed table of Action kinds and checks that registered kinds
// can be written to JSON and read back. Each table entry gives a type name, which is the key for
// the registry, and the category and title the registered type must carry. The test walks the
// table once: names the registry does not know are collected, and the others are checked and
// round-tripped. A kind that is not registered does not fail the test; it is listed in a summary
// printed at the end.
struct CatalogueEntry {
    // This is the exact name passed to both Find and Create, so a misspelt entry counts as missing
    // and is not reported as a mismatch.
    const char* name;
    // Titles repeat between categories, for instance "Check" under both Variable and Input, so an
    // entry needs its category as well to be told apart.
    const char* category;
    const char* title;  // nullptr: the catalogue gives the kind no title
};

const std::vector<CatalogueEntry>& Catalogue() {
    // The table is built on the first call and kept for the rest of the process, so the returned
    // reference stays valid and the repeated calls in the test do not build it again. Extending
    // the catalogue means adding a line here; the test picks it up without other changes.
    static const std::vector<CatalogueEntry> entries = {
        {"ActionRunActionList", "ActionList", "Run"},
        {"ActionStopActionList", "ActionList", "Kill"},
        {"ActionPauseActionList", "ActionList", "Pause or resume"},
        {"ActionCheckActionList", "ActionList", "Check running"},
        {"ActionParallel", "ActionList", "Run in parallel"},
        {"ActionWaitMultiple", "ActionList", "Wait for preceding"},
        {"ActionComment", "ActionList", "Comment"},
        {"ActionParamSet", "ActionList", "Set parameter"},
        {"ActionParamCheck", "ActionList", "Check parameter"},
        {"ActionVarSet", "Variable", "Set"},
        {"ActionVarCheck", "Variable", "Check"},
        {"ActionVarCopy", "Variable", "Copy"},
        {"ActionVarPopup", "Variable", "Pop Up switch"},
        {"ActionVarSequence", "Variable", "Run sequence"},
        {"ActionVarPreset", "Variable", "Assign preset"},
        {"ActionRandomCheck", "Variable", "Check random number"},
        {"ActionVariablesRestore", "Variable", "Variables Restore"},
        {"ActionPause", "Engine", "Wait"},
        {"ActionSystemLock", "Engine", "Manage systems"},
        {"ActionTimescale", "Engine", "Change timescale"},
        {"ActionPlatformCheck", "Engine", "Check platform"},
        {"ActionMovie", "Engine", "Play movie clip"},
        {"ActionTimeline", "Engine", "Control Timeline"},
        {"ActionEndGame", "Engine", "End game"},
        {"ActionInputCheck", "Input", "Check"},
        {"ActionInputActive", "Input", "Toggle active"},
        {"ActionQTE", "Input", "QTE"},
        {"ActionAnim", "Object", "Animate"},
        {"ActionBlendShape", "Object", "Blend shape"},
        {"ActionChangeMaterial", "Object", "Change material"},
        {"ActionEvent", "Object", "Call event"},
        {"ActionHighlight", "Object", "Highlight"},
        {"ActionInstantiate", "Object", "Add or remove"},
        {"ActionObjectCheck", "Object", "Check presence"},
        {"ActionParent", "Object", "Set parent"},
        {"ActionSendMessage", "Object", "Send message"},
        {"ActionSpriteFade", "Object", "Fade sprite"},
        {"ActionTagCheck", "Object", "Check tag"},
        {"ActionTeleport", "Object", "Teleport"},
        {"ActionTintMap", "Object", "Change Tint map"},
        {"ActionTransform", "Object", "Transform"},
        {"ActionTransformRecord", "Object", "Record transform"},
        {"ActionVisible", "Object", "Visibility"},
        {"ActionVisibleCheck", "Object", "Check visibility"},
        {"ActionCamera", "Camera", "Switch"},
        {"ActionCameraCrossfade", "Camera", "Crossfade"},
        {"ActionCameraShake", "Camera", "Shake"},
        {"ActionCameraSplit", "Camera", "Split-screen"},
        {"ActionCameraTP", "Camera", "Rotate third-person"},
        {"ActionFade", "Camera", "Fade"},
        {"ActionCharAnim", "Character", "Animate"},
        {"ActionCharChildPathFind", "Character", "Move to point child object"},
        {"ActionCharFace", "Character", "Face object"},
        {"ActionCharFaceDirection", "Character", "Face direction"},
        {"ActionCharFollow", "Character", "NPC follow"},
        {"ActionCharHold", "Character", "Hold object"},
        {"ActionCharMove", "Character", "Move along path"},
        {"ActionCharPathFind", "Character", "Move to point"},
        {"ActionCharPortrait", "Character", "Switch Portrait"},
        {"ActionCharRename", "Character", "Rename"},
        {"ActionCharRender", "Character", "Change rendering"},
        {"ActionPlayerCheck", "Player", "Check"},
        {"ActionPlayerLock", "Player", "Constrain"},
        {"ActionPlayerSwitch", "Player", "Switch"},
        {"ActionPlayerTeleportInactive", "Player", "Teleport inactive"},
        {"ActionContainerCheck", "Container", "Check"},
        {"ActionContainerOpen", "Container", "Open"},
        {"ActionContainerSet", "Container", "Add or remove"},
        {"ActionInvProperty", "Inventory", "Property to Variable"},
        {"ActionInventoryCheck", "Inventory", "Check"},
        {"ActionInventoryCheckSelected", "Inventory", "Check selected"},
        {"ActionInventoryCrafting", "Inventory", "Crafting"},
        {"ActionInventorySelect", "Inventory", "Select"},
        {"ActionInventorySet", "Inventory", "Add or remove"},
        {"ActionInventoryCheckAdd", "Inventory", "CheckAndAdd"},
        {"ActionInventoryMenuWait", "Inventory", "MenuWait"},
        {"ActionDocumentCheck", "Document", "Check"},
        {"ActionDocumentCollection", "Document", "Add or remove"},
        {"ActionDocumentOpen", "Document", "Open"},
        {"ActionObjectiveCheck", "Objective", "Check state"},
        {"ActionObjectiveCheckType", "Objective", "Check state type"},
        {"ActionObjectiveSet", "Objective", "Set state"},
        {"ActionHotspotEnable", "Hotspot", "Enable or disable"},
        {"ActionInteraction", "Hotspot", "Change interaction"},
        {"ActionInteractionCheck", "Hotspot", "Check interaction enabled"},
        {"ActionRename", "Hotspot", "Rename"},
        {"ActionMoveableCheck", "Moveable", "Check held by player"},
        {"ActionTrackCheck", "Moveable", "Check track position"},
        {"ActionTrackSet", "Moveable", "Set track position"},
        {"ActionSpeech", "Dialogue", "Play speech"},
        {"ActionSpeechStart", "Dialogue", "Play speech start"},
        {"ActionSpeechEnd", "Dialogue", "Play speech end"},
        {"ActionSpeechStop", "Dialogue", "Stop speech"},
        {"ActionSpeechWait", "Dialogue", "Wait for speech"},
        {"ActionConversation", "Dialogue", "Start conversation"},
        {"ActionDialogOption", "Dialogue", "Toggle option"},
        {"ActionDialogOptionRename", "Dialogue", "Rename option"},
        {"ActionMenuCheck", "Menu", "Check state"},
        {"ActionMenuJournal", "Menu", "Set Journal page"},
        {"ActionMenuSelect", "Menu", "Select element"},
        {"ActionMenuSetInputBox", "Menu", "Set Input box text"},
        {"ActionMenuSlotCheck", "Menu", "Check num slots"},
        {"ActionMenuState", "Menu", "Change state"},
        {"ActionSaveHandle", "Save", "Save or load"},
        {"ActionSaveCheck", "Save", "Check"},
        {"ActionManageSaves", "Save", "Manage saves"},
        {"ActionManageProfiles", "Save", "Manage profiles"},
        {"ActionOptionSet", "Save", "Set Option"},
        {"ActionScene", "Scene", "Switch"},
        {"ActionSceneSwitchPrevious", "Scene", "Switch previous"},
        {"ActionSceneAdd", "Scene", "Add or remove"},
        {"ActionSceneCheck", "Scene", "Check"},
        {"ActionSceneCheckAttribute", "Scene", "Check attribute"},
        {"ActionNavMesh", "Scene", "Change setting"},
        {"ActionSound", "Sound", "Play"},
        {"ActionSoundShot", "Sound", "Play one-shot"},
        {"ActionMusic", "Sound", "Play music"},
        {"ActionAmbience", "Sound", "Play ambience"},
        {"ActionVolume", "Sound", "Change volume"},
        {"ActionMixerSnapshot", "Sound", "Set Mixer snapshot"},
        {"ActionFootstepSounds", "Sound", "Change footsteps"},
        {"ActionADRewardStart", "ThirdParty", "AD Reward Start"},
        {"ActionADRewardEver", "ThirdParty", "AD Reward Ever"},
        {"ActionPlayMaker", "ThirdParty", "PlayMaker"},
        {"ActionCinemaDirector", "ThirdParty", "Cinema Director"},
        {"ActionHintSpeech", "Custom", "Hint Speech"},
        {"ActionHintRandomSpeech", "Custom", "Hint Random Speech"},
        {"ActionCheckJoho", "Custom", "残りの情報を調べます"},
        {"ActionCameraRigAddTarget", "Custom", nullptr},
        {"ActionCameraRigClearTarget", "Custom", nullptr},
        {"ActionTemplate", "Custom", "Template"},
        {"ActionCheckTemplate", "Custom", "Check template"},
        {"ActionCheckMultipleTemplate", "Custom", "Check multiple template"},
    };
    return entries;
}

using CatalogueTest = ActionsFixture;

// The loop starts from the table, not from the registry, so a registered kind that has no entry
// here is not looked at. Add the entry together with a new kind to have it covered.
TEST_F(CatalogueTest, EveryRegisteredKindMatchesItsEntryAndRoundTrips) {
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    // Names are gathered instead of failing at once, so that one run reports the whole list of
    // kinds still to be registered.
    std::vector<std::string> missing;
    for (const CatalogueEntry& entry : Catalogue()) {
        const Engine::TypeInfo* info = registry.Find(entry.name);
        if (!info) {
            missing.emplace_back(entry.name);
            // Without a TypeInfo there is nothing to compare or create, so the remaining checks
            // are left out for this entry.
            continue;
        }
        // The checks below run for many kinds in one loop. The trace adds the current type name to
        // a failure message, which would otherwise show only the differing values.
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(info->Kind(), Engine::TypeKind::Action);
        // The text must match exactly, including case and spaces, because the comparison is by
        // content.
        EXPECT_EQ(info->Attribute("category"), entry.category);
        // A null title means there is nothing to compare, as with ActionCameraRigAddTarget. Its
        // category and description are still checked.
        if (entry.title) {
            EXPECT_EQ(info->Attribute("title"), entry.title);
        }
        // The table holds no descriptions, so the test only asks that one is present and does not
        // compare its wording.
        EXPECT_FALSE(info->Attribute("description").empty());

        auto original = registry.Create(entry.name);
        // Writing dereferences the object, so a null result must stop here. As a fatal assertion
        // it ends the whole test: later entries are not checked and the summary is not printed.
        ASSERT_NE(original, nullptr);
        // Nothing is changed after creation, so this JSON holds the default values of the kind.
        const Engine::Json written = Engine::JsonFieldWriter().Write(*original);
        // The JSON is read into a second, separately created object, so the original cannot
        // influence the result after it has been written.
        auto copy = registry.Create(entry.name);
        Engine::ContentErrors errors;
        Engine::JsonFieldReader("catalogue", errors).Read(written, "", *copy);
        // Comparing the two JSON values avoids the need for an equality operator on each Action
        // kind. A field whose default changes on the way, for example a number read back
        // differently from how it was written, makes the second JSON differ from the first.
        EXPECT_EQ(Engine::JsonFieldWriter().Write(*copy), written);
    }
    // An entry is added to the missing names at most once, so the subtraction cannot go below
    // zero. With 3 names missing, the first number is 3 lower than the second.
    std::cout << "Action catalogue: " << Catalogue().size() - missing.size() << " of " << Catalogue().size()
              << " kinds registered; missing:";
    // The names come out in table order, so kinds of the same category stay next to each other.
    for (const std::string& name : missing)
        std::cout << ' ' << name;
    // The line is ended after the loop, so it is complete even when no name is missing.
    std::cout << '\n';
}

}  // namespace
}  // namespace TavoTest
