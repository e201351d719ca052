/*
 * Hands the members of the two save records to a field visitor, each under a text key equal to its
 * member name. Neither method reads values or branches, so what happens to a field is decided by
 * the visitor alone.
 */
#include "tavo/kernel/MainData.h"

namespace Tavo {

// A member added to the struct but not listed here is never shown to a visitor.
void ScriptData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("objectID", objectID);
    v.Field("data", data);
}

// The calls follow the declaration order in the struct; a new member needs its line at the
// matching place.
void MainData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("currentPlayerID", currentPlayerID);
    v.Field("timeScale", timeScale);
    v.Field("runtimeVariablesData", runtimeVariablesData);
    v.Field("customTokenData", customTokenData);
    v.Field("menuLockData", menuLockData);
    v.Field("menuVisibilityData", menuVisibilityData);
    v.Field("menuElementVisibilityData", menuElementVisibilityData);
    v.Field("menuJournalData", menuJournalData);
    v.Field("activeArrows", activeArrows);
    v.Field("activeConversation", activeConversation);
    // An unfilled record carries -1 here, which stays distinct from an ID of 0.
    v.Field("selectedInventoryID", selectedInventoryID);
    v.Field("isGivingItem", isGivingItem);
    v.Field("cursorIsOff", cursorIsOff);
    v.Field("inputIsOff", inputIsOff);
    v.Field("interactionIsOff", interactionIsOff);
    v.Field("menuIsOff", menuIsOff);
    v.Field("movementIsOff", movementIsOff);
    v.Field("cameraIsOff", cameraIsOff);
    v.Field("triggerIsOff", triggerIsOff);
    v.Field("playerIsOff", playerIsOff);
    v.Field("canKeyboardControlMenusDuringGameplay", canKeyboardControlMenusDuringGameplay);
    v.Field("toggleCursorState", toggleCursorState);
    v.Field("musicQueueData", musicQueueData);
    v.Field("lastMusicQueueData", lastMusicQueueData);
    v.Field("musicTimeSamples", musicTimeSamples);
    v.Field("lastMusicTimeSamples", lastMusicTimeSamples);
    // Text, unlike the two int sample fields before it; the ambience group repeats this pattern.
    v.Field("oldMusicTimeSamples", oldMusicTimeSamples);
    v.Field("ambienceQueueData", ambienceQueueData);
    v.Field("lastAmbienceQueueData", lastAmbienceQueueData);
    v.Field("ambienceTimeSamples", ambienceTimeSamples);
    v.Field("lastAmbienceTimeSamples", lastAmbienceTimeSamples);
    v.Field("oldAmbienceTimeSamples", oldAmbienceTimeSamples);
    v.Field("movementMethod", movementMethod);
    v.Field("activeAssetLists", activeAssetLists);
    v.Field("activeInputsData", activeInputsData);
    v.Field("spokenLinesData", spokenLinesData);
    v.Field("globalObjectivesData", globalObjectivesData);
    v.Field("persistentScriptData", persistentScriptData);
}

}  // namespace Tavo
