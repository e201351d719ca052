#pragma once
// Empty starting points for custom Actions (category Custom): a plain Action, a check and a
// multiple-output check. They do nothing; a check template's condition is false.

#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/ActionCheckMultiple.h"

namespace Tavo {

class ActionTemplate final : public Action {
public:
    ActionTemplate();
};

class ActionCheckTemplate final : public ActionCheck {
public:
    ActionCheckTemplate();
};

class ActionCheckMultipleTemplate final : public ActionCheckMultiple {
public:
    ActionCheckMultipleTemplate();
    // The first output.
    ActionEnd End(const ActionSequence& actions) override { return ProcessResult(0, actions); }
};

}  // namespace Tavo
