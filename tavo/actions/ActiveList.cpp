/*
 * Keeps the state of one run of an action list from its start through pausing, skipping, saving
 * and resuming to its end. A record made from a run-time copy also refers to the asset behind it,
 * and that reference decides the path: with an asset, skipping starts a new run and saving writes
 * the asset's name; without one, both work on the scene list itself. A paused run lives on in
 * startIndex, resumeIndices and parameterData, which LoadData can refill from text and Resume
 * passes to a fresh copy.
 */
#include "tavo/actions/ActiveList.h"

#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "engine/serial/NumberText.h"
#include "engine/time/Time.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/ConstantIDLookup.h"
#include "tavo/actions/ConversationLink.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {

constexpr std::size_t kFieldCount = 7;

double Now() {
    return Engine::Time::RealTime();
}

// The indices need a separator other than ":", which divides the fields of the record. No indices
// give "", which LoadData reads back as none.
std::string JoinIndices(const std::vector<int>& indices) {
    std::string text;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0)
            text += "]";
        text += std::to_string(indices[i]);
    }
    return text;
}

// The predicate passes over assets of other types that match the name, so one of those cannot hide
// the list asset. The final cast only recovers the type, and lets nullptr through.
ActionListAsset* FindAssetByName(const std::string& name) {
    Engine::ContentStore* store = ResourceStore();
    if (!store || name.empty())
        return nullptr;
    Engine::Asset* asset = store->LoadMatching(
        name, [](Engine::Asset& candidate) { return dynamic_cast<ActionListAsset*>(&candidate) != nullptr; },
        {}, false);
    return dynamic_cast<ActionListAsset*>(asset);
}

const Engine::Scene* SavedScene(const Engine::Scene* subScene) {
    return subScene ? subScene : Engine::World::Instance().GetActiveScene();
}

}  // namespace

ActiveList::ActiveList() : timeStarted(Now()) {}

ActiveList::ActiveList(ActionList& list, bool addedToSkipQueue, int start)
    : actionList(&list),
      startIndex(start),
      inSkipQueue(addedToSkipQueue),
      timeStarted(Now()),
      isRunning(true),
      conversationOnEnd(list.conversation) {
    // For a list that is not a run-time copy actionListAsset stays empty, which is how Skip and
    // GetSaveData recognise a scene list.
    if (const auto* copy = dynamic_cast<const RuntimeActionList*>(&list))
        actionListAsset = copy->assetSource;
}

// The flag alone is not enough: it can still be true when the list object is gone, or in a record
// just loaded that has no list yet.
bool ActiveList::IsRunning() const {
    return actionList.Get() != nullptr && isRunning;
}

bool ActiveList::CanUnfreezePauseMenus() const {
    const ActionListAsset* asset = actionListAsset.Get();
    if (!asset || !asset->unfreezePauseMenus || asset->actionListType != ActionListType::PauseGameplay)
        return false;
    const IPlayerMenus* menus = KickStarter::playerMenus<IPlayerMenus>();
    const double timeOfLastPause = menus ? menus->TimeOfLastPause() : 0.0;
    // Equal times count as started after the pause. With the last pause at 12.0, a run started at
    // 12.5 passes and one started at 11.0 does not. Without menus the time is 0.0.
    return timeOfLastPause <= timeStarted;
}

bool ActiveList::IsFor(const ActionList* list) const {
    return list && actionList.Get() == list;
}

bool ActiveList::IsFor(const ActionListAsset* asset) const {
    return asset && actionListAsset.Get() == asset;
}

void ActiveList::Reset(bool removeFromSkipQueue) {
    // Cleared before the list is reset, so code reached from ResetList already sees the run as
    // ended. resumeIndices are left alone: a record that has them stays necessary.
    isRunning = false;
    if (ActionList* list = actionList.Get()) {
        list->ResetList();
        if (auto* copy = dynamic_cast<RuntimeActionList*>(list))
            copy->DestroySelf();
    }
    if (removeFromSkipQueue)
        inSkipQueue = false;
}

void ActiveList::End() {
    Reset(false);
    Engine::SceneObject* conversation = conversationOnEnd.Get();
    if (!conversation)
        return;
    // Forgotten before Interact is called, so if that leads back to End for this record, the
    // conversation is not opened a second time.
    conversationOnEnd = nullptr;
    if (ActionListManager* manager = KickStarter::actionListManager())
        manager->ResetSkipVars(false);
    if (auto* reopenable = conversation->GetComponent<IReopenableConversation>())
        reopenable->Interact();
}

void ActiveList::Skip() {
    if (!inSkipQueue)
        return;
    if (ActionListAsset* asset = actionListAsset.Get()) {
        // Current runs of the asset are removed first, so the skipping run does not play beside
        // them. It begins at the original startIndex, not where the run had got to, and takes the
        // conversation along.
        if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
            assets->DestroyAssetList(*asset);
        SkipActionListAsset(asset, startIndex, conversationOnEnd.Get());
        return;
    }
    if (ActionList* list = actionList.Get())
        list->Skip(startIndex);
}

void ActiveList::Resume(RuntimeActionList& copy, bool rerunPausedActions) {
    // Taken first: registering the resumed run may replace this record.
    const int start = startIndex;
    const std::vector<int> indices = resumeIndices;
    const std::string data = parameterData;
    actionList = &copy;
    // A new stamp makes a pause from before the resume count as earlier in CanUnfreezePauseMenus.
    timeStarted = Now();
    // The resumed run has a record of its own; this one no longer holds a pause.
    resumeIndices.clear();
    copy.Resume(start, indices, data, rerunPausedActions);
}

void ActiveList::UpdateParameterData() {
    // With the list gone, the data kept last time stays, and GetSaveData falls back on it.
    if (ActionList* list = actionList.Get())
        parameterData = list->GetParameterData();
}

std::string ActiveList::GetSaveData(const Engine::Scene* subScene) const {
    if (IsRunning())
        return {};
    ActionList* list = actionList.Get();
    std::string field0;
    // Asset runs are written whatever scene is being saved; the scene and ConstantID checks below
    // concern scene lists only.
    if (const ActionListAsset* asset = actionListAsset.Get()) {
        field0 = PrepareStringForSaving(asset->GetResourceName());
    } else {
        if (!list)
            return {};
        const Engine::SceneObject& object = list->GetSceneObject();
        const int id = ConstantIDOf(object);
        if (id == 0) {
            TavoDebug::LogWarning("Data for the ActionList '" + object.GetName() +
                                      "' was not saved because it has no Constant ID.",
                                  list);
            return {};
        }
        if (object.GetScene() != SavedScene(subScene))
            return {};
        field0 = std::to_string(id);
    }
    std::string conversationField;
    if (const Engine::SceneObject* conversation = conversationOnEnd.Get()) {
        // A conversation without a ConstantID is left out without a warning; the run is still
        // saved, but will not return to it.
        if (const int id = ConstantIDOf(*conversation); id != 0)
            conversationField = std::to_string(id);
    }
    // A paused asset run has no copy any more; its record kept the parameter data.
    const std::string parameters = list ? list->GetParameterData() : parameterData;
    // LoadData insists on seven fields, so a bare ":" inside one would make the whole record
    // unreadable; this is why the asset name is escaped above.
    return field0 + ":" + JoinIndices(resumeIndices) + ":" + std::to_string(startIndex) + ":" +
           (inSkipQueue ? "1" : "0") + ":" + (isRunning ? "1" : "0") + ":" + conversationField + ":" +
           parameters;
}

bool ActiveList::LoadData(const std::string& text, const Engine::Scene* subScene) {
    if (text.empty())
        return false;
    const std::vector<std::string_view> fields = SplitSavedText(text, ':');
    // Empty fields count as well: "5:2]4:0:1:0::" splits into 5, 2]4, 0, 1, 0 and two empty ones,
    // for the conversation and the parameter data.
    if (fields.size() != kFieldCount) {
        WarnSkippedPiece("running list data", text, text,
                         "it has " + std::to_string(fields.size()) + " fields instead of 7");
        return false;
    }
    const std::string name = PrepareStringForLoading(fields[0]);
    resumeIndices.clear();
    if (!fields[1].empty()) {
        for (std::string_view piece : SplitSavedText(fields[1], ']')) {
            // A bad index is dropped by itself and the rest are kept: "2]x]4" resumes at 2 and 4,
            // with one warning.
            if (const std::optional<int> index = Engine::ParseInt(piece); index && *index >= 0)
                resumeIndices.push_back(*index);
            else
                WarnSkippedPiece("running list data", piece, text,
                                 "the resume index is not a number of 0 or more");
        }
    }
    startIndex = Engine::ParseInt(fields[2]).value_or(0);
    // Only 1 counts as true; any other number, or text that does not parse, reads as false.
    inSkipQueue = Engine::ParseInt(fields[3]).value_or(0) == 1;
    isRunning = Engine::ParseInt(fields[4]).value_or(0) == 1;
    if (const std::optional<int> id = Engine::ParseInt(fields[5]); id && *id != 0)
        conversationOnEnd = FindObjectWithConstantID(*id, subScene);
    parameterData = std::string(fields[6]);

    // A number is taken as a ConstantID first, so a scene list wins over an asset whose name has
    // the same digits.
    if (const std::optional<int> id = Engine::ParseInt(name)) {
        const Engine::Scene* scene = subScene;
        Engine::SceneObject* object = FindObjectWithConstantID(*id, scene);
        if (ActionList* list = object ? object->GetComponent<ActionList>() : nullptr) {
            actionList = list;
            return true;
        }
        // An asset may have an all-digit name: try it as one before giving up.
    }
    if (ActionListAsset* asset = FindAssetByName(name)) {
        // Only the asset is known at this point; actionList stays empty until Resume supplies a
        // copy.
        actionListAsset = asset;
        return true;
    }
    TavoDebug::LogWarning(
        "Could not restore data related to the ActionList asset '" + name +
        "' - to restore it correctly, the asset must be placed in a folder named Resources.");
    // The other fields have already been overwritten by now, so after false the record holds a mix
    // that names no list.
    return false;
}

}  // namespace Tavo
