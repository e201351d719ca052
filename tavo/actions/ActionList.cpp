// ActionList: set-up, parameters, layers and content fields. Execution is in ActionListRun.cpp,
// skipping and pausing in ActionListPause.cpp.

#include "tavo/actions/ActionList.h"

#include <algorithm>

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionsManager.h"
#include "tavo/actions/ParameterDataText.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

// Layer 0 stands in both for a missing content store and for a name the project does not know,
// which LayerIndex reports as a negative index.
int LayerNamed(const std::string& name) {
    const Engine::ContentStore* store = ResourceStore();
    if (!store)
        return 0;
    const int layer = store->GetProject().LayerIndex(name);
    return layer < 0 ? 0 : layer;
}

}  // namespace

ActionList::ActionList() = default;

ActionList::~ActionList() = default;

// Without a SettingsManager both layers keep their initial 0. A list that takes its Actions from
// an asset has them filled in here, before anything can run it.
void ActionList::Awake() {
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        LayerHotspot = LayerNamed(settings->hotspotLayer);
        LayerOff = LayerNamed(settings->deactivatedLayer);
    }
    if (source == ActionListSource::AssetFile)
        DownloadParameters();
}

void ActionList::OnDestroy() {
    StopTasks();
}

void ActionList::DownloadParameters() {
    ActionListAsset* asset = assetFile.Get();
    if (source != ActionListSource::AssetFile || !asset)
        return;
    // The Actions are taken even from an asset without parameters; the useParameters check comes
    // only after this.
    actions = asset->actions;
    for (const std::shared_ptr<Action>& action : actions) {
        if (action)
            action->isAssetFile = false;
    }
    if (!asset->useParameters)
        return;
    // Own copies are judged by count alone: with syncParamValues off, 3 own parameters against 3
    // in the asset are kept, while 2 against 3 are rebuilt. With syncParamValues on, neither
    // happens and `parameters` stays untouched, because GetRunParameters then reads the asset
    // directly.
    const bool keepOwnCopies = !syncParamValues && parameters.size() == asset->parameters.size();
    if (!keepOwnCopies && !syncParamValues) {
        // Copies take the asset's values only when this list had no parameters of its own before.
        const bool takeValues = !useParameters;
        ParameterList copies;
        // The copies start from the asset's current values, not its defaults. They are built aside
        // and moved in once complete.
        if (ParameterList* current = asset->GetParameters()) {
            for (const ActionParameter& parameter : *current)
                copies.emplace_back(parameter, takeValues);
        }
        parameters = std::move(copies);
    }
    // Comes last because takeValues above needs the list's old flag. The value is true here, since
    // an asset without parameters has already returned.
    useParameters = asset->useParameters;
}

ParameterList* ActionList::GetRunParameters() {
    if (!useParameters)
        return nullptr;
    if (source == ActionListSource::AssetFile) {
        ActionListAsset* asset = assetFile.Get();
        // Applies with syncParamValues off as well: the list's own copies are withheld when the
        // asset is missing or has no parameters.
        if (!asset || !asset->useParameters)
            return nullptr;
        if (syncParamValues)
            return asset->GetParameters();
    }
    return &parameters;
}

ActionParameter* ActionList::GetParameter(const std::string& label) {
    ParameterList* list = GetRunParameters();
    if (!list)
        return nullptr;
    auto found = std::find_if(list->begin(), list->end(), [&label](const ActionParameter& parameter) {
        return parameter.label == label;
    });
    // The pointer leads into the vector itself, so writes through it change the live parameter,
    // and growing or rebuilding the list invalidates it.
    return found == list->end() ? nullptr : &*found;
}

ActionParameter* ActionList::GetParameter(int id) {
    return FindParameter(GetRunParameters(), id);
}

ActionParameter* ActionList::GetParameter(const std::string& label, ActionList* list) {
    return list ? list->GetParameter(label) : nullptr;
}

ActionParameter* ActionList::GetParameter(int id, ActionList* list) {
    return list ? list->GetParameter(id) : nullptr;
}

int ActionList::NumParameters() {
    const ParameterList* list = GetRunParameters();
    return list ? static_cast<int>(list->size()) : 0;
}

std::string ActionList::GetParameterData() {
    if (!useParameters)
        return {};
    const ParameterList* list = GetRunParameters();
    if (!list)
        return {};
    std::vector<std::string> pieces;
    pieces.reserve(list->size());
    // The pieces carry no ID of their own at this level; their order is the list's order, which
    // SetParameterData relies on when it reads them back.
    for (const ActionParameter& parameter : *list)
        pieces.push_back(parameter.GetSaveData());
    return JoinParameterData(pieces);
}

void ActionList::SetParameterData(const std::string& data) {
    if (!useParameters || data.empty())
        return;
    ParameterList* list = GetRunParameters();
    if (!list)
        return;
    const std::vector<std::string> pieces = SplitParameterData(data);
    // Copes with a list whose length changed since the data was written. With 4 pieces and 3
    // parameters the last piece is ignored; with 2 pieces the third parameter keeps its present
    // value.
    const std::size_t count = std::min(pieces.size(), list->size());
    for (std::size_t k = 0; k < count; ++k)
        (*list)[k].LoadData(pieces[k]);
}

bool ActionList::AreActionsRunning() const {
    // Empty slots in the sequence are tolerated and count as not running.
    return std::any_of(actions.begin(), actions.end(),
                       [](const std::shared_ptr<Action>& action) { return action && action->isRunning; });
}

void ActionList::TurnOn() {
    GetSceneObject().SetLayer(LayerHotspot);
}

void ActionList::TurnOff() {
    GetSceneObject().SetLayer(LayerOff);
}

void ActionList::Initialise() {
    if (!actions.empty())
        return;
    // When no default Action can be made, the list stays empty rather than receiving a null slot.
    if (std::shared_ptr<Action> action = GetDefaultAction())
        actions.push_back(std::move(action));
}

std::shared_ptr<Action> ActionList::GetDefaultAction() {
    const ActionsManager* actionsManager = KickStarter::actionsManager();
    if (!actionsManager) {
        TavoDebug::LogError("Cannot create Action - no Actions Manager found.");
        return nullptr;
    }
    std::unique_ptr<Engine::Reflectable> created =
        Engine::TypeRegistry::Global().Create(actionsManager->defaultClass);
    // The cast of a null pointer is null too, so an unknown type name and a registered type that
    // is not an Action end in the same error. In the second case `created` still owns the object
    // and destroys it on return.
    auto* action = dynamic_cast<Action*>(created.get());
    if (!action) {
        TavoDebug::LogError("Cannot create Action - the default Action type '" +
                            actionsManager->defaultClass + "' is not a registered Action.");
        return nullptr;
    }
    // Ownership passes to the shared_ptr, so the unique_ptr must let go first; otherwise both
    // would delete the same Action.
    created.release();
    return std::shared_ptr<Action>(action);
}

// The quoted strings are the keys used in content, so renaming one cuts off data already written
// with it. Run state such as isSkipping and resumeIndices is left out and therefore does not
// travel with the content.
void ActionList::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    VisitActionSequence(v, "actions", actions);
    v.Field("isSkippable", isSkippable);
    v.Field("triggerTime", triggerTime);
    v.Field("autosaveAfter", autosaveAfter);
    v.Field("actionListType", actionListType);
    v.Field("conversation", conversation);
    v.Field("assetFile", assetFile);
    v.Field("source", source);
    v.Field("unfreezePauseMenus", unfreezePauseMenus);
    v.Field("useParameters", useParameters);
    v.Field("parameters", parameters);
    v.Field("tagID", tagID);
    v.Field("syncParamValues", syncParamValues);
}

void ActionList::OnAfterLoad() {
    PrepareLoadedActions(actions, false);
    for (ActionParameter& parameter : parameters)
        parameter.FillDefaultLabel();
}

}  // namespace Tavo
