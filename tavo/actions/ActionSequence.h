#pragma once
// The ordered Actions of a list or asset. Actions are shared data objects: an asset's Actions are
// also the Actions of the scene lists and run-time copies that use them (unless the asset runs
// several instances, when each run gets its own copies). A slot may be empty (nullptr).

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class FieldVisitor;
}

namespace Tavo {

class Action;

using ActionSequence = std::vector<std::shared_ptr<Action>>;

// Declares the list as a content field: a JSON array whose entries are {"type": <Action type>,
// fields...} or null for an empty slot.
void VisitActionSequence(Engine::FieldVisitor& visitor, std::string_view key, ActionSequence& actions);

// After a holder has loaded its Actions: marks each as belonging to an asset or not and calls its
// OnAfterLoad (nested values get no call of their own from the loader).
void PrepareLoadedActions(ActionSequence& actions, bool isAssetFile);

// The position of `action` in `actions`; -1 when it is not there (or is nullptr).
int IndexOfAction(const ActionSequence& actions, const Action* action);

// A fresh Action of the same registered type with the same authored fields (run state is not
// copied); nullptr for nullptr or an Action whose type is not registered.
std::shared_ptr<Action> CopyAction(const Action* action);

}  // namespace Tavo
