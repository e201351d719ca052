#pragma once
// ActionSaveHandle ("Save: Save or load"): loads a save, continues from the last save, overwrites
// a save or makes a new one. It waits until the save or load has finished or failed; after a load
// the list stops (the loaded game takes over), after a save it goes on. A call that starts nothing
// (no such save, no autosave, no last save, saving locked) ends the Action at once.
//
//     {"type": "ActionSaveHandle", "saveHandling": "SaveNewGame", "updateLabel": true,
//      "customLabel": true, "varID": 4}
//     {"type": "ActionSaveHandle", "saveHandling": "LoadGame", "selectSaveType": "SetSaveID", "saveIndex": 1}

#include <string>

#include "tavo/actions/Action.h"
#include "tavo/actions/library/save/SaveActionEnums.h"
#include "tavo/save/SaveData.h"

namespace Tavo {

class SaveFile;

class ActionSaveHandle final : public Action {
public:
    SaveHandling saveHandling = SaveHandling::LoadGame;
    SelectSaveType selectSaveType = SelectSaveType::SetSlotIndex;
    int saveIndex = 0;
    int saveIndexParameterID = -1;
    int varID = -1;
    int slotVarID = -1;
    std::string menuName;
    std::string elementName;
    bool updateLabel = false;
    bool customLabel = false;
    bool doSelectiveLoad = false;
    SelectiveLoad selectiveLoad;

    ActionSaveHandle();
    ~ActionSaveHandle() override;

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    ActionEnd End(const ActionSequence& actions) override;
    void Reset(ActionList* actionList) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    bool recievedCallback = false;

private:
    bool IsLoad() const;
    // Starts the save or load; false when nothing was started.
    bool Perform();
    void Listen(bool on);
    void OnSaveDone(SaveFile* file);
    void OnSaveFailed(int saveID);
    void OnLoadDone();
    void OnLoadFailed(int saveID);

    int runtimeSaveIndex_ = 0;
    bool listening_ = false;
    bool performing_ = false;
};

}  // namespace Tavo
