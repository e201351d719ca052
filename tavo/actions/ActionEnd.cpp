/*
 * Builds the kinds of end an action can report, each starting from the default of Continue with
 * index -1 and no links.
 */
#include "tavo/actions/ActionEnd.h"

#include "tavo/actions/Action.h"
#include "tavo/actions/ListKinds.h"

namespace Tavo {

ActionEnd ActionEnd::FromStop(bool stop) {
    ActionEnd end;
    end.resultAction = stop ? ResultAction::Stop : ResultAction::Continue;
    return end;
}

ActionEnd ActionEnd::FromIndex(int index) {
    ActionEnd end;
    // The result stays Continue, so the index has no effect on GenerateActionEnd unless
    // resultAction is set to Skip.
    end.skipAction = index;
    return end;
}

ActionEnd ActionEnd::ToAction(const std::shared_ptr<Action>& action) {
    ActionEnd end;
    end.resultAction = ResultAction::Skip;
    // The target is held weakly and skipAction stays -1, so if the action is gone,
    // GenerateActionEnd falls back to index 0.
    end.skipActionActual = action;
    return end;
}

ActionEnd ActionEnd::ToList(Cutscene* cutscene) {
    ActionEnd end;
    end.resultAction = ResultAction::RunCutscene;
    end.linkedCutscene = cutscene;
    return end;
}

ActionEnd ActionEnd::ToAsset(ActionListAsset* asset) {
    ActionEnd end;
    end.resultAction = ResultAction::RunCutscene;
    end.linkedAsset.Set(asset);
    return end;
}

ActionEnd ActionEnd::NoResult() {
    ActionEnd end;
    // The result still reads as Continue; only IsRecorded tells this apart from a real end, as -10
    // differs from the default -1.
    end.skipAction = kNoResult;
    return end;
}

void ActionEnd::VisitFields(Engine::FieldVisitor& v) {
    v.Field("resultAction", resultAction);
    v.Field("skipAction", skipAction);
    v.Field("linkedCutscene", linkedCutscene);
    v.Field("linkedAsset", linkedAsset);
}

}  // namespace Tavo
