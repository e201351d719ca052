#pragma once
// The scene list kinds. They add no behaviour; they exist so that other parts can hold typed
// references: a Cutscene is run by other lists, scene hooks and the player; an Interaction is a
// hotspot's response; a DialogueOption is a conversation option's response.

#include "tavo/actions/ActionList.h"

namespace Tavo {

class Cutscene : public ActionList {};

class Interaction : public ActionList {};

class DialogueOption : public ActionList {};

}  // namespace Tavo
