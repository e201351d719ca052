#pragma once
// Where the parameter Actions find the parameters they set or check.

#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/ActionParameter.h"

namespace Tavo {

class ActionList;
class ActionListAsset;

// The parameters of the running list (`own`), of an asset (its current values), or of a scene
// list (its asset's current values when it takes them from an asset with syncParamValues, else its
// own). nullptr when the holder is missing or has no parameters.
ParameterList* TargetParameters(bool useOwn, ParameterList* own, ActionListSource source,
                                ActionListAsset* asset, ActionList* list);

}  // namespace Tavo
