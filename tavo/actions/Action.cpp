/*
 * Works out where a list goes after an action finishes and labels the action's log lines with the
 * list that ran it last. End feeds the action's own end fields to GenerateActionEnd, and the check
 * classes feed theirs to the same function, so the rules for skip targets and links live in one
 * place. SetOutput writes the fields that End reads, so its effect shows at the next call to End.
 */
#include "tavo/actions/Action.h"

#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionsManager.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/ParameterTokens.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

ActionEnd Action::End(const ActionSequence& actions) {
    return GenerateActionEnd(endAction, linkedAsset.Get(), linkedCutscene.Get(), skipAction, skipActionActual,
                             actions);
}

// Clears only the busy flag. lastResult and the end fields keep their values, so a subclass with
// more run state has to reset that itself.
void Action::Reset(ActionList* actionList) {
    (void)actionList;
    isRunning = false;
}

ActionEnd Action::GenerateActionEnd(ResultAction resultAction, ActionListAsset* asset, Cutscene* cutscene,
                                    int skip, const std::weak_ptr<Action>& target,
                                    const ActionSequence& actions) const {
    ActionEnd end;
    end.resultAction = resultAction;
    end.linkedAsset.Set(asset);
    // For an action stored in an asset the cutscene handle stays empty, which leaves linkedAsset
    // as the only list the end can name.
    if (!isAssetFile)
        end.linkedCutscene = cutscene;
    if (resultAction == ResultAction::Skip) {
        // The target is looked up in the sequence passed in, so the index stays right when actions
        // have moved since the link was set.
        const std::shared_ptr<Action> actual = target.lock();
        const int index = IndexOfAction(actions, actual.get());
        end.skipActionActual = target;
        // A target found at position 4 gives 4, whatever skip holds. Without one, skip 3 stays 3
        // and the unset value -1 becomes 0, the first action.
        end.skipAction = index >= 0 ? index : (skip == -1 ? 0 : skip);
    }
    return end;
}

// Copies the end unresolved; the target's position is worked out later, when End is called with
// the actual sequence.
void Action::SetOutput(const ActionEnd& actionEnd) {
    endAction = actionEnd.resultAction;
    skipAction = actionEnd.skipAction;
    skipActionActual = actionEnd.skipActionActual;
    linkedAsset = actionEnd.linkedAsset;
    linkedCutscene = actionEnd.linkedCutscene;
}

std::string Action::CategoryAndTitle() const {
    return std::string(ActionCategoryName(category)) + ": " + title;
}

void Action::PrintComment(ActionList* actionList) {
    if (!showComment || comment.empty() || !actionList)
        return;
    const ActionsManager* actionsManager = KickStarter::actionsManager();
    const std::string typeLabel =
        actionsManager ? actionsManager->GetActionTypeLabel(*this) : CategoryAndTitle();
    // Tokens are converted at print time with the list's run parameters, so one comment can print
    // different values from run to run.
    const std::string text = ConvertTokensWithParameters(comment, actionList->GetRunParameters());
    const int index = IndexOfAction(actionList->actions, this);
    TavoDebug::Log(text + "\n(From Action '(" + std::to_string(index) + ") " + typeLabel +
                       "' in ActionList '" + actionList->GetSceneObject().GetName() + "')",
                   actionList);
}

ActionList* Action::GetRunningList() const {
    return runningList_.Get();
}

void Action::Log(const std::string& message) const {
    TavoDebug::Log(message, GetRunningList(), this);
}

void Action::LogWarning(const std::string& message) const {
    TavoDebug::LogWarning(message, GetRunningList(), this);
}

void Action::LogError(const std::string& message) const {
    TavoDebug::LogError(message, GetRunningList(), this);
}

// The names are keys in content, so renaming one cuts off existing data. skipActionActual and the
// run state are not visited, which means a target set by program code does not pass through here.
void Action::VisitFields(Engine::FieldVisitor& v) {
    v.Field("showComment", showComment);
    v.Field("comment", comment);
    v.Field("willWait", willWait);
    v.Field("endAction", endAction);
    v.Field("skipAction", skipAction);
    v.Field("linkedCutscene", linkedCutscene);
    v.Field("linkedAsset", linkedAsset);
    v.Field("isEnabled", isEnabled);
}

}  // namespace Tavo
