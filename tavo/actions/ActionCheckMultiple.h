#pragma once
// ActionCheckMultiple: an Action with n outcomes, one ActionEnd per socket (`endings`, in content
// a list of {"resultAction", "skipAction", "linkedCutscene", "linkedAsset"}). Subclasses work out
// the socket number in End() and hand it to ProcessResult.

#include <vector>

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionCheckMultiple : public Action {
public:
    std::vector<ActionEnd> endings;

    // The end of socket i; for a socket that does not exist a warning and a Stop end.
    ActionEnd ProcessResult(int i, const ActionSequence& actions) const;
    // Replaces the endings.
    void SetOutputs(const std::vector<ActionEnd>& ends);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    // numSockets follows the number of endings read (at least the two it starts with).
    void OnAfterLoad() override;

protected:
    ActionCheckMultiple() { numSockets = 2; }
};

}  // namespace Tavo
