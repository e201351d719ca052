/*
 * Picks one parameter list by testing the possible holders in a fixed order, the running list
 * first and the scene list last.
 */
#include "tavo/actions/library/actionList/ParameterTargets.h"

#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"

namespace Tavo {

ParameterList* TargetParameters(bool useOwn, ParameterList* own, ActionListSource source,
                                ActionListAsset* asset, ActionList* list) {
    if (useOwn)
        return own;
    if (source == ActionListSource::AssetFile)
        return asset ? asset->GetParameters() : nullptr;
    if (!list)
        return nullptr;
    // useParameters is tested only on this path; an asset named directly is asked for its
    // parameters whatever that flag says.
    if (list->source == ActionListSource::AssetFile && list->syncParamValues) {
        ActionListAsset* listAsset = list->assetFile.Get();
        return listAsset && listAsset->useParameters ? listAsset->GetParameters() : nullptr;
    }
    return &list->parameters;
}

}  // namespace Tavo
