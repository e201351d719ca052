#pragma once
// SingleLevelData: the stored state of one visited scene. Two records describe the same scene when
// their sceneNumber is equal. ScriptData (tavo/kernel/MainData.h) pairs a constant ID with one remember
// component's record.
//
// Text form (one scene, for save games): a compact JSON object with the fields below in order,
// e.g. {"allScriptData":[{"objectID":5,"data":"{…}"}],"allTransformData":[],"sceneNumber":1,
// "navMesh":0,"playerStart":0,"sortingMap":0,"tintMap":0,"onLoadCutscene":0,"onStartCutscene":0,
// "activeLists":"","localVariablesData":""}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tavo/kernel/MainData.h"
#include "tavo/levelstorage/RememberTransform.h"

namespace Tavo {

struct SingleLevelData {
    std::vector<ScriptData> allScriptData;
    std::vector<TransformData> allTransformData;
    int sceneNumber = 0;
    int navMesh = 0;
    int playerStart = 0;
    int sortingMap = 0;
    int tintMap = 0;
    int onLoadCutscene = 0;
    int onStartCutscene = 0;
    std::string activeLists;
    std::string localVariablesData;

    bool DataMatchesScene(const SingleLevelData& other) const { return sceneNumber == other.sceneNumber; }
    // Drops every script and transform entry with that constant ID.
    void RemoveDataForID(int id);

    std::string ToText() const;
    // nullopt (with a warning naming `source` and what is wrong) for a text that is not a scene
    // record; entries inside it that are malformed are skipped with a warning, the rest is kept.
    static std::optional<SingleLevelData> FromText(std::string_view text, std::string_view source);
};

}  // namespace Tavo
