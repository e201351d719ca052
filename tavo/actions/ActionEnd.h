#pragma once
// ActionEnd: the way out of an Action (continue, stop, jump to another Action of the list, or run
// another list), as an Action reports it when it finishes.

#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/ActionListAsset.h"

namespace Tavo {

class Action;
class Cutscene;

struct ActionEnd {
    // skipAction of a recorded result that records nothing (a fresh Action's lastResult).
    static constexpr int kNoResult = -10;

    ResultAction resultAction = ResultAction::Continue;
    int skipAction = -1;  // target index for Skip
    // Target Action for Skip; preferred over the index while it is still in the list.
    std::weak_ptr<Action> skipActionActual;
    Engine::Handle<Cutscene> linkedCutscene;        // for RunCutscene (scene lists only)
    Engine::AssetRef<ActionListAsset> linkedAsset;  // for RunCutscene

    // Continue, skipAction -1, no links.
    ActionEnd() = default;
    // Stop when `stop`, else Continue.
    static ActionEnd FromStop(bool stop);
    // Continue with that index stored.
    static ActionEnd FromIndex(int index);
    // Skip to that Action.
    static ActionEnd ToAction(const std::shared_ptr<Action>& action);
    // RunCutscene with that list or asset.
    static ActionEnd ToList(Cutscene* cutscene);
    static ActionEnd ToAsset(ActionListAsset* asset);
    // An end that records no result (skipAction kNoResult).
    static ActionEnd NoResult();

    bool IsRecorded() const { return skipAction != kNoResult; }

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
