// The settings asset: every setting's default (as written by the field declaration, in declared
// order), that every field is optional in the JSON, and the derived queries.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/serial/Json.h"
#include "tavo/TavoTypes.h"
#include "tavo/kernel/SavePrefixText.h"
#include "tavo/kernel/SettingsManager.h"
#include "tests/tavo/kernel/LoopDoubles.h"

namespace {

using namespace Tavo;

// Numbers compare within float precision; everything else exactly.
bool SameValue(const Engine::Json& actual, const Engine::Json& expected) {
    // A float such as 0.9f widens to about 0.899999976, which is not equal to the double 0.9
    // parsed from the table. The gap of about 2.4e-8 is well inside the tolerance.
    if (actual.is_number() && expected.is_number()) {
        return std::abs(actual.get<double>() - expected.get<double>()) < 1e-6;
    }
    // Elements are compared by the same rule, so the colour [1, 1, 1, 1] matches whether its parts
    // were written as integers or floats. Arrays of different lengths fall through to the exact
    // comparison and come out unequal.
    if (actual.is_array() && expected.is_array() && actual.size() == expected.size()) {
        for (std::size_t i = 0; i < actual.size(); ++i) {
            if (!SameValue(actual[i], expected[i]))
                return false;
        }
        return true;
    }
    // Strings, booleans, nulls and objects end here, as do values of different kinds: the number 5
    // does not match the string "5".
    return actual == expected;
}

// Writes a default-constructed SettingsManager to JSON and walks the result beside the table,
// position by position. Adding, removing, renaming or moving a setting, or changing its default,
// therefore needs the same change in the table.
TEST(SettingsManagerTest, EverySettingHasItsDefaultInDeclaredOrder) {
    // The attribute definitions (sceneAttributes) are a list type of the inventory subsystem.
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    Tavo::RegisterTavoTypes(Engine::TypeRegistry::Global());
    // Each second entry is JSON text, parsed when it is compared. Enum settings appear as the name
    // of their value, unset references as null, and R"("")" is an empty JSON string, not an empty
    // text.
    const std::vector<std::pair<const char*, const char*>> defaults = {
        {"saveFileName", R"("")"},
        {"saveTimeDisplay", R"("DateOnly")"},
        {"customSaveFormat", R"("MMMM dd, yyyy")"},
        {"takeSaveScreenshots", R"(false)"},
        {"screenshotResolutionFactor", R"(1.0)"},
        {"useProfiles", R"(false)"},
        {"maxSaves", R"(5)"},
        {"orderSavesByUpdateTime", R"(false)"},
        {"reloadSceneWhenLoading", R"(false)"},
        {"useJsonSerialization", R"(false)"},
        {"sceneAttributes", R"([])"},
        {"actionListOnStart", R"(null)"},
        {"blackOutWhenSkipping", R"(false)"},
        {"playerSwitching", R"("DoNotAllow")"},
        {"player", R"(null)"},
        {"players", R"([])"},
        {"movementMethod", R"("PointAndClick")"},
        {"inputMethod", R"("MouseAndKeyboard")"},
        {"interactionMethod", R"("ContextSensitive")"},
        {"selectInteractions", R"("ClickingMenu")"},
        {"autoHideInteractionIcons", R"(true)"},
        {"cancelInteractions", R"("CursorLeavesMenuOrHotspot")"},
        {"seeInteractions", R"("ClickOnHotspot")"},
        {"closeInteractionMenuIfTapHotspot", R"(true)"},
        {"stopPlayerOnClickHotspot", R"(false)"},
        {"cycleInventoryCursors", R"(true)"},
        {"scaleCursorSpeedWithScreen", R"(true)"},
        {"autoCycleWhenInteract", R"(false)"},
        {"showHoverInteractionInHotspotLabel", R"(false)"},
        {"allowDefaultinteractions", R"(false)"},
        {"whenReselectHotspot", R"("RestoreHotspotIcon")"},
        {"lockCursorOnStart", R"(false)"},
        {"hideLockedCursor", R"(false)"},
        {"disableFreeAimWhenDragging", R"(false)"},
        {"runConversationsWithKeys", R"(false)"},
        {"clickUpInteractions", R"(false)"},
        {"defaultMouseClicks", R"(true)"},
        {"allowGameplayDuringConversations", R"(false)"},
        {"shareInventory", R"(false)"},
        {"inventoryDragDrop", R"(false)"},
        {"dragDropThreshold", R"(0)"},
        {"allowInventoryInteractionsDuringConversations", R"(false)"},
        {"inventoryDropLook", R"(false)"},
        {"inventoryInteractions", R"("Single")"},
        {"inventoryDisableLeft", R"(true)"},
        {"allowDefaultInventoryInteractions", R"(false)"},
        {"inventoryDisableUnhandled", R"(true)"},
        {"inventoryDisableDefined", R"(true)"},
        {"activeWhenHover", R"(false)"},
        {"inventoryActiveEffect", R"("Simple")"},
        {"inventoryPulseSpeed", R"(1.0)"},
        {"activeWhenUnhandled", R"(true)"},
        {"canReorderItems", R"(false)"},
        {"selectInventoryDisplay", R"("NoChange")"},
        {"rightClickInventory", R"("DeselectsItem")"},
        {"reverseInventoryCombinations", R"(false)"},
        {"canMoveWhenActive", R"(true)"},
        {"selectInvWithUnhandled", R"(false)"},
        {"selectInvWithIconID", R"(0)"},
        {"giveInvWithUnhandled", R"(false)"},
        {"giveInvWithIconID", R"(0)"},
        {"autoDisableUnhandledHotspots", R"(false)"},
        {"clickMarkerTemplate", R"(null)"},
        {"clickMarkerPosition", R"("ColliderContactPoint")"},
        {"walkableClickRange", R"(0.5)"},
        {"navMeshSearchDirection", R"("RadiallyOutwardsFromCursor")"},
        {"ignoreOffScreenNavMesh", R"(true)"},
        {"doubleClickMovement", R"("MakesPlayerRun")"},
        {"magnitudeAffectsDirect", R"(false)"},
        {"directTurnsInstantly", R"(false)"},
        {"stopTurningWhenReleaseInput", R"(false)"},
        {"disableMovementWhenInterationMenusAreOpen", R"(false)"},
        {"directMovementType", R"("RelativeToCamera")"},
        {"limitDirectMovement", R"("NoLimit")"},
        {"directMovementPerspective", R"(false)"},
        {"destinationAccuracy", R"(0.8)"},
        {"experimentalAccuracy", R"(false)"},
        {"uiClicksAlwaysBlocks", R"(false)"},
        {"pathfindUpdateFrequency", R"(0)"},
        {"verticalReductionFactor", R"(0.7)"},
        {"rotationsAffectedByVerticalReduction", R"(true)"},
        {"jumpSpeed", R"(4.0)"},
        {"singleTapStraight", R"(false)"},
        {"singleTapStraightPathfind", R"(false)"},
        {"clickHoldSeparationStraight", R"(0.3)"},
        {"useFPCamDuringConversations", R"(true)"},
        {"onlyInteractWhenCursorUnlocked", R"(false)"},
        {"freeAimSmoothSpeed", R"(50.0)"},
        {"firstPersonMovementSmoothing", R"(true)"},
        {"assumeInputsDefined", R"(false)"},
        {"activeInputs", R"([])"},
        {"freeAimTouchSpeed", R"(0.01)"},
        {"dragWalkThreshold", R"(5.0)"},
        {"dragRunThreshold", R"(20.0)"},
        {"drawDragLine", R"(false)"},
        {"dragLineWidth", R"(3.0)"},
        {"dragLineColor", R"([1, 1, 1, 1])"},
        {"offsetTouchCursor", R"(false)"},
        {"doubleTapHotspots", R"(true)"},
        {"firstPersonTouchScreen", R"("OneTouchToMoveAndTurn")"},
        {"directTouchScreen", R"("DragBased")"},
        {"touchUpWhenPaused", R"(false)"},
        {"forceAspectRatio", R"(false)"},
        {"wantedAspectRatio", R"(1.5)"},
        {"landscapeModeOnly", R"(true)"},
        {"cameraPerspective", R"("ThreeD")"},
        {"cacheCameraMain", R"(false)"},
        {"relyOnSafeArea", R"(true)"},
        {"movingTurning", R"("Engine2D")"},
        {"hotspotDetection", R"("MouseOver")"},
        {"closeInteractionMenusIfPlayerLeavesVicinity", R"(false)"},
        {"placeDistantHotspotsOnSeparateLayer", R"(true)"},
        {"hotspotsInVicinity", R"("NearestOnly")"},
        {"hotspotIconDisplay", R"("Never")"},
        {"hotspotIcon", R"("Texture")"},
        {"hotspotIconTexture", R"(null)"},
        {"hotspotIconSize", R"(0.04)"},
        {"playerFacesHotspots", R"(false)"},
        {"onlyFaceHotspotOnSelect", R"(false)"},
        {"scaleHighlightWithMouseProximity", R"(false)"},
        {"highlightProximityFactor", R"(4.0)"},
        {"occludeIcons", R"(false)"},
        {"hideIconUnderInteractionMenu", R"(false)"},
        {"hotspotDrawing", R"("ScreenSpace")"},
        {"hideUnhandledHotspots", R"(false)"},
        {"navMeshRaycastLength", R"(100.0)"},
        {"hotspotRaycastLength", R"(100.0)"},
        {"moveableRaycastLength", R"(30.0)"},
        {"hotspotLayer", R"("Default")"},
        {"distantHotspotLayer", R"("DistantHotspot")"},
        {"navMeshLayer", R"("NavMesh")"},
        {"backgroundImageLayer", R"("BackgroundImage")"},
        {"deactivatedLayer", R"("Ignore Raycast")"},
        {"useLoadingScreen", R"(false)"},
        {"manualSceneActivation", R"(false)"},
        {"loadingSceneIs", R"("Number")"},
        {"loadingSceneName", R"("")"},
        {"loadingScene", R"(0)"},
        {"useAsyncLoading", R"(false)"},
        {"loadingDelay", R"(0)"},
        {"blackOutWhenInitialising", R"(true)"},
        {"playMusicWhilePaused", R"(false)"},
        {"musicStorages", R"([])"},
        {"ambienceStorages", R"([])"},
        {"volumeControl", R"("Sources")"},
        {"musicMixerGroup", R"(null)"},
        {"sfxMixerGroup", R"(null)"},
        {"speechMixerGroup", R"(null)"},
        {"musicAttentuationParameter", R"("musicVolume")"},
        {"sfxAttentuationParameter", R"("sfxVolume")"},
        {"speechAttentuationParameter", R"("speechVolume")"},
        {"defaultLanguage", R"(0)"},
        {"defaultVoiceLanguage", R"(0)"},
        {"defaultShowSubtitles", R"(false)"},
        {"defaultSfxVolume", R"(0.9)"},
        {"defaultMusicVolume", R"(0.6)"},
        {"defaultSpeechVolume", R"(1.0)"},
        {"showDebugLogs", R"("Always")"},
        {"printActionCommentsInConsole", R"(false)"},
        {"showActiveActionLists", R"("Never")"},
    };
    SettingsManager settings;
    Engine::JsonFieldWriter writer;
    const Engine::Json written = writer.Write(settings);
    // The loop below walks the written fields, so it would not notice table rows left over at the
    // end; comparing the sizes first catches those. A mismatch stops the test here.
    ASSERT_EQ(written.size(), defaults.size());
    std::size_t index = 0;
    // Comparing by index works only because the keys come back in the order they were written; a
    // JSON type that sorts its keys would fail at the names.
    for (const auto& [key, value] : written.items()) {
        SCOPED_TRACE(key);
        // Has to come before the indexed reads, since operator[] on a vector does no bounds check.
        ASSERT_LT(index, defaults.size());
        EXPECT_EQ(key, defaults[index].first);
        // The dumped value shows what was written, and the trace above adds the key, so a failure
        // can be matched to its table row.
        EXPECT_TRUE(SameValue(value, Engine::Json::parse(defaults[index].second))) << value.dump();
        ++index;
    }
}

// Reads a document with three fields into a default object. The three must change, the others must
// keep their defaults, and their absence must not be reported as an error.
TEST(SettingsManagerTest, EveryFieldIsOptionalAndEnumsReadByName) {
    SettingsManager settings;
    Engine::ContentErrors errors;
    Engine::JsonFieldReader reader("Settings.json", errors);
    // movementMethod is given by name and inputMethod by number: both forms are accepted for an
    // enum, and 2 reads as InputMethod::TouchScreen.
    reader.Read(Engine::Json::parse(R"({"maxSaves": 12, "movementMethod": "None", "inputMethod": 2})"), "",
                settings);
    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(settings.maxSaves, 12);
    EXPECT_EQ(settings.movementMethod, MovementMethod::None);
    EXPECT_EQ(settings.inputMethod, InputMethod::TouchScreen);
    // This field and the next are absent from the document, so they still hold the declared
    // defaults.
    EXPECT_EQ(settings.hotspotLayer, "Default");
    EXPECT_FLOAT_EQ(settings.defaultMusicVolume, 0.6f);
}

// The static SceneSettings queries used below see the same settings object that the tests edit, so
// assigning a field is enough to arrange a case.
class SettingsQueries : public TavoTest::LoopFixture {};

// The stored seeInteractions is not the last word: under touch input it counts only with an offset
// cursor and outside first person. The test starts without the cursor, turns it on, then switches
// to first person, each step building on the one before.
TEST_F(SettingsQueries, TouchWithoutACursorSeesInteractionsByClicking) {
    settings.inputMethod = InputMethod::TouchScreen;
    settings.offsetTouchCursor = false;
    settings.seeInteractions = Tavo::SeeInteractions::CursorOverHotspot;
    // The accessor shares its name with the field but gives the effective value. The field holds
    // CursorOverHotspot throughout the test, while the answer changes with the input and movement
    // settings.
    EXPECT_EQ(settings.SeeInteractions(), Tavo::SeeInteractions::ClickOnHotspot);
    // Hovering follows the effective value too, so it is false here although the field asks for
    // the cursor to be over the hotspot.
    EXPECT_FALSE(settings.MouseOverForInteractionMenu());
    EXPECT_TRUE(settings.CanClickOffInteractionMenu());

    settings.offsetTouchCursor = true;
    EXPECT_EQ(settings.SeeInteractions(), Tavo::SeeInteractions::CursorOverHotspot);
    EXPECT_TRUE(settings.MouseOverForInteractionMenu());
    // Dragging the cursor needs the offset cursor, and it is lost again below once movement is
    // first person.
    EXPECT_TRUE(settings.CanDragCursor());
    // First person: the finger is the pointer again.
    settings.movementMethod = MovementMethod::FirstPerson;
    // offsetTouchCursor is still true, so the change of movement method alone turns both answers
    // back.
    EXPECT_EQ(settings.SeeInteractions(), Tavo::SeeInteractions::ClickOnHotspot);
    EXPECT_FALSE(settings.CanDragCursor());
}

// This combination makes inventory items part of the interaction cycle, so they cannot be selected
// on their own. Options that rely on a selected item are then masked by their accessors, whatever
// their fields say.
TEST_F(SettingsQueries, ItemsInTheInteractionCycleCannotBeSelected) {
    settings.interactionMethod = Tavo_InteractionMethod::ChooseHotspotThenInteraction;
    settings.selectInteractions = Tavo::SelectInteractions::CyclingCursorAndClickingHotspot;
    // Completes the combination with the two lines above. The next three assignments switch on
    // options that must be masked, so a negative answer below cannot come from a default.
    settings.cycleInventoryCursors = true;
    settings.inventoryDragDrop = true;
    settings.autoDisableUnhandledHotspots = true;
    settings.rightClickInventory = Tavo::RightClickInventory::ExaminesItem;

    Engine::ScopedLogCapture capture;
    // The argument asks for the warning; with false the same refusal is given silently.
    EXPECT_FALSE(settings.CanSelectItems(false));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);
    EXPECT_FALSE(settings.CanSelectItems(true));
    // The capture covers both calls, so a count of one means the call with true logged the line
    // once and the earlier call added nothing.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning,
                            "Inventory items cannot be selected with this combination of settings - they are "
                            "included in Interaction cycles instead."),
              1);
    EXPECT_FALSE(settings.CanGiveItems());
    // inventoryDragDrop and autoDisableUnhandledHotspots were both set to true above, yet their
    // accessors answer false. Code that reads the fields directly would miss this.
    EXPECT_FALSE(settings.InventoryDragDrop());
    EXPECT_FALSE(settings.AutoDisableUnhandledHotspots());
    // The stored ExaminesItem is likewise replaced by DoesNothing.
    EXPECT_EQ(settings.RightClickInventory(), Tavo::RightClickInventory::DoesNothing);
}

// Every row starts from a stored ExaminesItem, so an answer of DoesNothing shows that the row's
// combination overrode the setting.
TEST_F(SettingsQueries, WhatARightClickOnAnItemDoes) {
    struct Case {
        Tavo_InteractionMethod method;
        InventoryInteractions interactions;
        bool cycleCursors;
        bool dragDrop;
        Tavo::RightClickInventory expected;
    };
    using RCI = Tavo::RightClickInventory;
    // Rows three and four differ only in cycleCursors: when the interaction is chosen first,
    // cycling through item cursors takes the right click away. With ChooseHotspotThenInteraction,
    // the Single row keeps the setting even though cycling is on, and the Multiple row loses it.
    // For ContextSensitive, the row with Single and drag-and-drop loses it.
    const Case cases[] = {
        {Tavo_InteractionMethod::ContextSensitive, InventoryInteractions::Multiple, true, false,
         RCI::ExaminesItem},
        {Tavo_InteractionMethod::ContextSensitive, InventoryInteractions::Single, false, true,
         RCI::DoesNothing},
        {Tavo_InteractionMethod::ChooseInteractionThenHotspot, InventoryInteractions::Single, true, false,
         RCI::DoesNothing},
        {Tavo_InteractionMethod::ChooseInteractionThenHotspot, InventoryInteractions::Single, false, false,
         RCI::ExaminesItem},
        {Tavo_InteractionMethod::ChooseHotspotThenInteraction, InventoryInteractions::Single, true, false,
         RCI::ExaminesItem},
        {Tavo_InteractionMethod::ChooseHotspotThenInteraction, InventoryInteractions::Multiple, false, false,
         RCI::DoesNothing},
    };
    settings.rightClickInventory = RCI::ExaminesItem;
    for (const Case& c : cases) {
        // All four inputs are assigned on every pass, so no row depends on the one before it.
        settings.interactionMethod = c.method;
        settings.inventoryInteractions = c.interactions;
        settings.cycleInventoryCursors = c.cycleCursors;
        settings.inventoryDragDrop = c.dragDrop;
        EXPECT_EQ(settings.RightClickInventory(), c.expected)
            << static_cast<int>(c.method) << " " << static_cast<int>(c.interactions);
    }
}

// The steps share one settings object and build on each other, so moving a block changes what the
// later checks start from.
TEST_F(SettingsQueries, InteractionMethodQueries) {
    EXPECT_EQ(settings.SelectInteractionMethod(), Tavo::SelectInteractions::ClickingMenu);
    settings.interactionMethod = Tavo_InteractionMethod::ChooseHotspotThenInteraction;
    settings.selectInteractions = Tavo::SelectInteractions::CyclingMenuAndClickingHotspot;
    // The stored selectInteractions is answered once the hotspot is chosen first and the input is
    // not touch.
    EXPECT_EQ(settings.SelectInteractionMethod(), Tavo::SelectInteractions::CyclingMenuAndClickingHotspot);
    settings.clickUpInteractions = true;
    // clickUpInteractions alone is not enough: releasing the button triggers an interaction only
    // while the effective selection method is ClickingMenu. Cycling gives false here, and
    // switching to ClickingMenu below gives true.
    EXPECT_FALSE(settings.ReleaseClickInteractions());
    settings.selectInteractions = Tavo::SelectInteractions::ClickingMenu;
    EXPECT_TRUE(settings.ReleaseClickInteractions());
    settings.inputMethod = InputMethod::TouchScreen;
    settings.selectInteractions = Tavo::SelectInteractions::CyclingMenuAndClickingHotspot;
    // Touch input turns the stored cycling choice into ClickingMenu. That is also why
    // ReleaseClickInteractions is true next, although the same stored choice gave false with the
    // mouse.
    EXPECT_EQ(settings.SelectInteractionMethod(), Tavo::SelectInteractions::ClickingMenu);
    EXPECT_TRUE(settings.ReleaseClickInteractions());

    // The flag still has its default of false here. The positive check below sets the flag
    // together with the method that chooses the interaction first.
    EXPECT_FALSE(settings.ShowHoverInteractionInHotspotLabel());
    settings.interactionMethod = Tavo_InteractionMethod::ChooseInteractionThenHotspot;
    settings.showHoverInteractionInHotspotLabel = true;
    EXPECT_TRUE(settings.ShowHoverInteractionInHotspotLabel());

    // Touch over nothing closes an interaction menu; elsewhere it always closes.
    EXPECT_TRUE(settings.ShouldCloseInteractionMenu());
    settings.inputMethod = InputMethod::MouseAndKeyboard;
    settings.closeInteractionMenuIfTapHotspot = false;
    EXPECT_TRUE(settings.ShouldCloseInteractionMenu());
}

TEST_F(SettingsQueries, ScreenAndMovementQueries) {
    // -1 is the answer while no ratio is forced; the stored default of 1.5 is reported only once
    // forceAspectRatio is on.
    EXPECT_FLOAT_EQ(settings.AspectRatio(), -1.0f);
    settings.forceAspectRatio = true;
    EXPECT_FLOAT_EQ(settings.AspectRatio(), 1.5f);

    // The three thresholds fit 1 + minimum - accuracy, where the argument is the minimum and
    // defaults to 0.1. The default accuracy of 0.8 gives 1.1 - 0.8 = 0.3, full accuracy gives the
    // minimum of 0.1 itself, and zero accuracy gives 1.1. Higher accuracy thus means stopping
    // closer to the destination.
    EXPECT_NEAR(settings.GetDestinationThreshold(), 0.3f, 1e-6);
    settings.destinationAccuracy = 1.0f;
    EXPECT_NEAR(settings.GetDestinationThreshold(0.1f), 0.1f, 1e-6);
    settings.destinationAccuracy = 0.0f;
    EXPECT_NEAR(settings.GetDestinationThreshold(0.1f), 1.1f, 1e-6);

    settings.movementMethod = MovementMethod::FirstPerson;
    settings.inputMethod = InputMethod::TouchScreen;
    EXPECT_TRUE(settings.IsFirstPersonDragMovement());
    // The default scheme, OneTouchToMoveAndTurn, counts as drag movement but not as complex; the
    // scheme with a second touch for moving does.
    EXPECT_FALSE(settings.IsFirstPersonDragComplex());
    settings.firstPersonTouchScreen = FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove;
    EXPECT_TRUE(settings.IsFirstPersonDragComplex());
    // First-person movement is enough for a true answer here, even with no player present.
    EXPECT_TRUE(settings.IsInFirstPerson());
    settings.movementMethod = MovementMethod::PointAndClick;
    // No player with a first-person camera.
    EXPECT_FALSE(settings.IsInFirstPerson());
}

TEST_F(SettingsQueries, TheLoadingSceneIsComparedByNumberOrName) {
    // The loading screen is off by default, and then no scene counts as the loading scene.
    EXPECT_FALSE(settings.IsInLoadingScene());
    settings.useLoadingScreen = true;
    settings.loadingScene = scene->GetBuildIndex();
    EXPECT_TRUE(settings.IsInLoadingScene());
    // One past the real build index is certain not to match, whatever index the test scene has.
    settings.loadingScene = scene->GetBuildIndex() + 1;
    EXPECT_FALSE(settings.IsInLoadingScene());
    // loadingScene still holds the wrong number, so the true answer below can come only from the
    // name, which is that of the fixture's scene.
    settings.loadingSceneIs = ChooseSceneBy::Name;
    settings.loadingSceneName = "Test";
    EXPECT_TRUE(settings.IsInLoadingScene());
    // The name still matches; the switch alone makes the answer false.
    settings.useLoadingScreen = false;
    EXPECT_FALSE(settings.IsInLoadingScene());
}

// The IDs 3 and 7 differ from the list positions 0 and 1, and the default entry comes second, so a
// lookup that mistook an index for an ID, or the first entry for the default, would fail.
TEST_F(SettingsQueries, PlayerListQueries) {
    PlayerPrefab first;
    first.ID = 3;
    PlayerPrefab second;
    second.ID = 7;
    second.isDefault = true;
    settings.players = {first, second};

    // With switching off only the default entry is answered.
    EXPECT_EQ(settings.GetPlayerPrefab(7), nullptr);
    // 0 is the fixed answer while switching is off, although no entry in this list has that ID. It
    // cannot be used to look up an entry.
    EXPECT_EQ(settings.GetDefaultPlayerID(), 0);
    EXPECT_EQ(settings.GetEmptyPlayerID(), 0);
    // Stops the test before the next line dereferences the pointer.
    ASSERT_NE(settings.GetDefaultPlayerPrefab(), nullptr);
    EXPECT_EQ(settings.GetDefaultPlayerPrefab()->ID, 7);

    settings.playerSwitching = PlayerSwitching::Allow;
    ASSERT_NE(settings.GetPlayerPrefab(7), nullptr);
    EXPECT_EQ(settings.GetPlayerPrefab(7)->ID, 7);
    // An ID that is not in the list gives null, so callers have to check the result.
    EXPECT_EQ(settings.GetPlayerPrefab(9), nullptr);
    EXPECT_EQ(settings.GetDefaultPlayerID(), 7);
    // The answer is the ID of an entry already in the list, here the first, and not an unused
    // number.
    EXPECT_EQ(settings.GetEmptyPlayerID(), 3);

    Engine::ScopedLogCapture capture;
    // The default entry exists but has no prefab assigned, so there is no player to return. The
    // argument decides whether that is logged.
    EXPECT_EQ(settings.GetDefaultPlayer(false), nullptr);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(settings.GetDefaultPlayer(true), nullptr);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "Default Player has no prefab!"), 1);
    // The list holds its own copies, so the flag is cleared there and not on the local variable.
    // With no default entry left, the same null comes with a different warning.
    settings.players[1].isDefault = false;
    EXPECT_EQ(settings.GetDefaultPlayer(true), nullptr);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "Cannot find default player!"), 1);
    // The total of two shows that each call with true logged one line and the silent call none.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 2);
}

// The asset and the scene component both carry a perspective and a turning mode. The test checks
// which of them the static queries answer from, first without a component, then with one that
// overrides, then with its override switched off.
TEST_F(SettingsQueries, ScenePerspectiveQueriesFollowTheOverridingScene) {
    // Without a scene settings component the asset answers.
    settings.cameraPerspective = Tavo::CameraPerspective::TwoD;
    settings.movingTurning = MovingTurning::Engine2D;
    EXPECT_EQ(SceneSettings::CameraPerspective(), Tavo::CameraPerspective::TwoD);
    EXPECT_TRUE(SceneSettings::IsEngine2D());
    EXPECT_TRUE(SceneSettings::ActInScreenSpace());
    EXPECT_FALSE(SceneSettings::IsTopDown());

    auto* sceneSettings = gameEngine->AddComponent<SceneSettings>();
    // Set after the component has been added; from here on the static queries answer from the
    // component, as the TopDown check below shows.
    Tavo::KickStarter::SetGameEngine(gameEngine);
    sceneSettings->overrideCameraPerspective = true;
    sceneSettings->cameraPerspective = Tavo::CameraPerspective::TwoD;
    sceneSettings->movingTurning = MovingTurning::TopDown;
    EXPECT_TRUE(SceneSettings::IsTopDown());
    EXPECT_FALSE(SceneSettings::IsEngine2D());
    // Both sides are TwoD here and differ only in turning, TopDown against Engine2D. In 2D that
    // difference is enough to count as an override.
    EXPECT_TRUE(sceneSettings->OverridesCameraPerspective());

    settings.cameraPerspective = Tavo::CameraPerspective::ThreeD;
    sceneSettings->cameraPerspective = Tavo::CameraPerspective::ThreeD;
    // The override flag is still on and the turning modes still differ, but with ThreeD on both
    // sides the turning mode no longer matters, so nothing is overridden.
    EXPECT_FALSE(sceneSettings->OverridesCameraPerspective());
    sceneSettings->overrideCameraPerspective = false;
    EXPECT_EQ(SceneSettings::CameraPerspective(), Tavo::CameraPerspective::ThreeD);

    // The vertical factor has its own flag, separate from the perspective override. Until that is
    // set, the component passes on the asset's default of 0.7.
    EXPECT_FLOAT_EQ(sceneSettings->GetVerticalReductionFactor(), 0.7f);
    sceneSettings->overrideVerticalReductionFactor = true;
    sceneSettings->verticalReductionFactor = 0.2f;
    EXPECT_FLOAT_EQ(sceneSettings->GetVerticalReductionFactor(), 0.2f);
}

// Uses a fixture that can open a content folder, because the fallback prefix is taken from the
// folder's name.
class SavePrefixTest : public TavoTest::FrameworkFixture {};

TEST_F(SavePrefixTest, AnEmptySaveFileNameBecomesTheGameFolderNameOnce) {
    ASSERT_TRUE(OpenContent("kernel/game"));
    SettingsManager settings;
    EXPECT_EQ(settings.SavePrefix(), "game");
    // The accessor stores its result in the field, so the folder name is worked out only while the
    // field is empty. A name assigned later is used instead, as the next lines show.
    EXPECT_EQ(settings.saveFileName, "game");
    settings.saveFileName = "Named";
    EXPECT_EQ(settings.SavePrefix(), "Named");
    // An authored name is part of file names as well.
    settings.saveFileName = "../My:Game*?";
    // The dots, the slash, the colon, the asterisk and the question mark are dropped, leaving
    // "MyGame". The cleaned text also replaces the authored one in the field.
    EXPECT_EQ(settings.SavePrefix(), "MyGame");
    EXPECT_EQ(settings.saveFileName, "MyGame");
}

// The prefix comes from the folder just before the last piece of the path, cleaned for use in a
// file name. When that folder is missing or nothing of it survives the cleaning, the answer is
// "Game".
TEST(SavePrefixTextTest, TheDataPathGivesAFileNameSafePrefixOrGame) {
    struct Case {
        const char* dataPath;
        const char* prefix;
    };
    const std::string longName(80, 'x');
    // Cleaning removes characters that file names may not hold and control characters, then blanks
    // and dots at the ends: " .hidden. " becomes "hidden", while the blank inside "My Game" stays.
    // A name made only of dots or control characters ends up empty and falls back to "Game".
    const Case cases[] = {
        {"/home/me/content/sample/resources", "sample"},
        {"/resources", "Game"},  // the piece before the data folder is empty
        {"resources", "Game"},   // no piece before it
        {"", "Game"},
        {"/games/My Game/resources", "My Game"},
        {"/games/Bad:Name*?<>|\\\"/resources", "BadName"},
        {"/games/.../resources", "Game"},  // only dots would name a folder
        {"/games/ .hidden. /resources", "hidden"},
        {"/games/\x01\x7f/resources", "Game"},
        {"/games/\xe6\x8e\xa2\xe5\x81\xb5/resources", "\xe6\x8e\xa2\xe5\x81\xb5"},  // UTF-8 stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(SavePrefixFromDataPath(c.dataPath), c.prefix) << c.dataPath;
    // The 80 characters are cut to the limit of 64, which is counted in bytes, as the next check
    // shows.
    EXPECT_EQ(FileNameSafeSavePrefix(longName).size(), 64u);
    // A cut never splits a character: 30 three-byte characters keep 21 of them (63 bytes).
    std::string wide;
    // The 30 characters take 90 bytes. A cut at 64 would land one byte into the 22nd character, so
    // it moves back to 63.
    for (int i = 0; i < 30; ++i)
        wide += "\xe6\x8e\xa2";
    EXPECT_EQ(FileNameSafeSavePrefix(wide), wide.substr(0, 63));
}

// Runs without a fixture and resets the registry, which is shared between tests, so that no
// earlier settings remain. With neither a component nor an asset to ask, the queries must still
// answer: ThreeD, and false for both 2D questions.
TEST(SettingsManagerTest, ScenePerspectiveWithoutSettingsIsThreeD) {
    Tavo::KickStarter::ResetRegistry();
    EXPECT_EQ(SceneSettings::CameraPerspective(), Tavo::CameraPerspective::ThreeD);
    EXPECT_FALSE(SceneSettings::IsEngine2D());
    EXPECT_FALSE(SceneSettings::ActInScreenSpace());
}

// An ID of 0 counts as not yet assigned, and the first holder of a duplicated ID keeps it. From 2,
// 0, 2, 5 the second entry gets 1, the lowest free number, and the third gets 3 because 1 and 2
// are then taken. IDs that are already unique stay, so references to them remain valid.
TEST(SettingsManagerTest, ActiveInputsGetTheLowestFreeIDsWhenUpgraded) {
    std::vector<ActiveInput> inputs(4);
    inputs[0].ID = 2;
    inputs[1].ID = 0;
    inputs[2].ID = 2;
    inputs[3].ID = 5;
    ActiveInput::Upgrade(inputs);
    EXPECT_EQ(inputs[0].ID, 2);
    EXPECT_EQ(inputs[1].ID, 1);
    EXPECT_EQ(inputs[2].ID, 3);
    EXPECT_EQ(inputs[3].ID, 5);
}

}  // namespace
