#pragma once
// Running action-list assets: each run is a fresh RuntimeActionList made from the stored template
// "RuntimeActionList", named after the asset (with " " + n appended while n other runs of it are
// active). Every form returns the new run, or nullptr when nothing runs (no asset, an asset without
// Actions, or no ActionListAssetManager, which is logged). The run is owned by its scene object.
//
// `endConversation` is the object of a conversation to re-open when the run ends (nullptr: none).

#include "engine/core/SceneObject.h"

namespace Tavo {

class ActionListAsset;
class RuntimeActionList;

// The general form: from Action i, skipping or not.
RuntimeActionList* RunActionListAsset(ActionListAsset* asset, Engine::SceneObject* endConversation, int i,
                                      bool doSkip, bool addToSkipQueue);
// No conversation, not skipping.
RuntimeActionList* RunActionListAsset(ActionListAsset* asset, int i, bool addToSkipQueue);
// Sets the integer value of the parameter with that ID (when parameterID >= 0 and the asset has
// parameters; a parameter that is not integer-based is left with a warning), then runs from 0.
RuntimeActionList* RunActionListAsset(ActionListAsset* asset, int parameterID, int parameterValue);
// The asset's first parameter receives the object (a warning when it is not a scene-object
// parameter), then runs from 0.
RuntimeActionList* RunActionListAsset(ActionListAsset* asset, Engine::SceneObject* objectValue);
// From 0 in skip mode, outside the skip queue.
RuntimeActionList* SkipActionListAsset(ActionListAsset* asset);
RuntimeActionList* SkipActionListAsset(ActionListAsset* asset, int i, Engine::SceneObject* endConversation);

}  // namespace Tavo
