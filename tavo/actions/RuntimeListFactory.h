#pragma once
// Making the scene object of a run of an asset.

namespace Tavo {

class ActionListAsset;
class RuntimeActionList;

// A new RuntimeActionList in the active scene, made from the stored template "RuntimeActionList"
// (a plain object with the component when the content has no such template, with a warning) and
// named after the asset, with " " + n appended when n > 0. nullptr only when no object can be
// made. The object is owned by its scene.
RuntimeActionList* MakeRuntimeList(const ActionListAsset& asset, int n);

}  // namespace Tavo
