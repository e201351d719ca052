/*
 * Chooses between two sets of end fields by the outcome of a condition. End asks the subclass
 * through CheckCondition and passes the answer to ProcessResult, which hands the matching set to
 * GenerateActionEnd. SetOutputs fills both sets from program code, while VisitFields exposes them
 * to content.
 */
#include "tavo/actions/ActionCheck.h"

#include "tavo/actions/ListKinds.h"

namespace Tavo {

// The condition is evaluated afresh on each call, so a CheckCondition with side effects repeats
// them if End is called twice for one run.
ActionEnd ActionCheck::End(const ActionSequence& actions) {
    return ProcessResult(CheckCondition(), actions);
}

ActionEnd ActionCheck::ProcessResult(bool result, const ActionSequence& actions) const {
    if (result) {
        return GenerateActionEnd(resultActionTrue, linkedAssetTrue.Get(), linkedCutsceneTrue.Get(),
                                 skipActionTrue, skipActionTrueActual, actions);
    }
    return GenerateActionEnd(resultActionFail, linkedAssetFail.Get(), linkedCutsceneFail.Get(),
                             skipActionFail, skipActionFailActual, actions);
}

void ActionCheck::SetOutputs(const ActionEnd& onPass, const ActionEnd& onFail) {
    resultActionTrue = onPass.resultAction;
    skipActionTrue = onPass.skipAction;
    skipActionTrueActual = onPass.skipActionActual;
    linkedCutsceneTrue = onPass.linkedCutscene;
    linkedAssetTrue = onPass.linkedAsset;
    resultActionFail = onFail.resultAction;
    skipActionFail = onFail.skipAction;
    skipActionFailActual = onFail.skipActionActual;
    linkedCutsceneFail = onFail.linkedCutscene;
    linkedAssetFail = onFail.linkedAsset;
}

// The base fields are visited too, although End here does not use endAction or its links. The two
// skipAction...Actual targets are left out, so content can name a skip target only by index.
void ActionCheck::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("resultActionTrue", resultActionTrue);
    v.Field("skipActionTrue", skipActionTrue);
    v.Field("linkedCutsceneTrue", linkedCutsceneTrue);
    v.Field("linkedAssetTrue", linkedAssetTrue);
    v.Field("resultActionFail", resultActionFail);
    v.Field("skipActionFail", skipActionFail);
    v.Field("linkedCutsceneFail", linkedCutsceneFail);
    v.Field("linkedAssetFail", linkedAssetFail);
}

}  // namespace Tavo
