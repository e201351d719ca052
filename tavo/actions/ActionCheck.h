#pragma once
// ActionCheck: an Action with a true/false outcome (two sockets). Subclasses answer
// CheckCondition(); the end comes from the true fields or the fail fields. Content names them
// resultActionTrue, skipActionTrue, linkedCutsceneTrue, linkedAssetTrue and the same with "Fail"
// (the fail end stops the list by default).

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionCheck : public Action {
public:
    ResultAction resultActionTrue = ResultAction::Continue;
    int skipActionTrue = -1;
    std::weak_ptr<Action> skipActionTrueActual;
    Engine::Handle<Cutscene> linkedCutsceneTrue;
    Engine::AssetRef<ActionListAsset> linkedAssetTrue;
    ResultAction resultActionFail = ResultAction::Stop;
    int skipActionFail = -1;
    std::weak_ptr<Action> skipActionFailActual;
    Engine::Handle<Cutscene> linkedCutsceneFail;
    Engine::AssetRef<ActionListAsset> linkedAssetFail;

    virtual bool CheckCondition() { return false; }
    // ProcessResult(CheckCondition(), actions).
    ActionEnd End(const ActionSequence& actions) override;
    // The end built from the true or the fail fields.
    ActionEnd ProcessResult(bool result, const ActionSequence& actions) const;
    // Copies two ends into the true and fail fields.
    void SetOutputs(const ActionEnd& onPass, const ActionEnd& onFail);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    ActionCheck() { numSockets = 2; }
};

}  // namespace Tavo
