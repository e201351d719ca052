#pragma once
// Running a draggable's move, grab or drop list: the in-scene list or the asset, by the source in
// use. Nothing runs while the object is turned off, and with skipWhileRunning a list that still
// runs is not started again. A parameter ID >= 0 names a SceneObject parameter of the list that
// receives the object (an asset's by the object's constant ID, warned about when it has none).

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"

namespace Tavo {

class DragBase;

namespace detail {

void RunDraggableList(DragBase& draggable, ActionListSource source, const Engine::Handle<ActionList>& list,
                      const Engine::AssetRef<ActionListAsset>& asset, int parameterID, bool skipWhileRunning);

}  // namespace detail
}  // namespace Tavo
