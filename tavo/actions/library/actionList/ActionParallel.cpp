/*
 * Gives a list several outputs to follow at the same time. Ends turns the stored endings into
 * resolved ones when the list asks for them, and numSockets must stay equal to the number of
 * endings.
 */
#include "tavo/actions/library/actionList/ActionParallel.h"

#include "tavo/actions/ListKinds.h"

namespace Tavo {

ActionParallel::ActionParallel() {
    category = ActionCategory::ActionList;
    title = "Run in parallel";
    description =
        "Runs any subsequent Actions (whether in the same list or in a new one) simultaneously. This is "
        "useful when "
        "making complex cutscenes that require timing to be exact.";
    numSockets = 2;
    endings.resize(2);
}

std::vector<ActionEnd> ActionParallel::Ends(const ActionSequence& actions) {
    std::vector<ActionEnd> ends;
    ends.reserve(endings.size());
    for (const ActionEnd& ending : endings) {
        // Results keep the order of endings, so output 0 stays output 0, and the stored endings
        // are not changed.
        ends.push_back(GenerateActionEnd(ending.resultAction, ending.linkedAsset.Get(),
                                         ending.linkedCutscene.Get(), ending.skipAction,
                                         ending.skipActionActual, actions));
    }
    return ends;
}

void ActionParallel::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("endings", endings);
}

// Loaded data may replace the two default endings; with three, numSockets becomes 3.
void ActionParallel::OnAfterLoad() {
    numSockets = static_cast<int>(endings.size());
}

}  // namespace Tavo
