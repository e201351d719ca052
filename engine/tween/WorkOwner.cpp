/*
 * Describes an owner for log lines by testing its dynamic type, from scene object to component to
 * asset.
 */
#include "engine/tween/WorkOwner.h"

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {

LogContext WorkOwner::Context() const {
    EngineObject* object = Get();
    // An unset owner and a destroyed one both end here, with an empty context.
    if (!object)
        return {};
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
        return {sceneObject->GetName(), sceneObject->GetInstanceId()};
    if (auto* component = dynamic_cast<Component*>(object))
        return {component->GetSceneObject().GetName(), component->GetSceneObject().GetInstanceId()};
    if (auto* asset = dynamic_cast<Asset*>(object))
        return {asset->GetResourceName(), asset->GetInstanceId()};
    return {{}, object->GetInstanceId()};
}

}  // namespace Engine
