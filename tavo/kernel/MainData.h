#pragma once
// The global part of a save game, built fresh for each save: every runtime part writes its share
// into it and reads it back when a save is loaded. A plain value record; the field order is the
// order the save text uses.

#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// The saved record of one remember component, serialised without method prefix.
struct ScriptData {
    int objectID = 0;
    std::string data;

    void VisitFields(Engine::FieldVisitor& visitor);
};

struct MainData {
    int currentPlayerID = 0;
    float timeScale = 1.0f;
    std::string runtimeVariablesData;
    std::string customTokenData;
    std::string menuLockData;
    std::string menuVisibilityData;
    std::string menuElementVisibilityData;
    std::string menuJournalData;
    int activeArrows = 0;
    int activeConversation = 0;
    int selectedInventoryID = -1;
    bool isGivingItem = false;
    bool cursorIsOff = false;
    bool inputIsOff = false;
    bool interactionIsOff = false;
    bool menuIsOff = false;
    bool movementIsOff = false;
    bool cameraIsOff = false;
    bool triggerIsOff = false;
    bool playerIsOff = false;
    bool canKeyboardControlMenusDuringGameplay = false;
    int toggleCursorState = 0;
    std::string musicQueueData;
    std::string lastMusicQueueData;
    int musicTimeSamples = 0;
    int lastMusicTimeSamples = 0;
    std::string oldMusicTimeSamples;
    std::string ambienceQueueData;
    std::string lastAmbienceQueueData;
    int ambienceTimeSamples = 0;
    int lastAmbienceTimeSamples = 0;
    std::string oldAmbienceTimeSamples;
    int movementMethod = 0;
    std::string activeAssetLists;
    std::string activeInputsData;
    std::string spokenLinesData;
    std::string globalObjectivesData;
    std::vector<ScriptData> persistentScriptData;

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
