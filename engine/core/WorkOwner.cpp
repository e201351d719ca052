/*
 * Turns a work owner into a name for log lines and does the bookkeeping that cancels an owner's
 * work in each registered holder.
 */
#include "engine/core/WorkOwner.h"

#include <algorithm>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {

LogContext WorkOwner::Context() const {
    EngineObject* object = Get();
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

void OwnedWorkList::Add(OwnedWork& holder) {
    if (std::find(holders_.begin(), holders_.end(), &holder) == holders_.end())
        holders_.push_back(&holder);
}

void OwnedWorkList::Remove(OwnedWork& holder) {
    std::erase(holders_, &holder);
}

void OwnedWorkList::CancelOwnedBy(WorkOwner owner) {
    if (!owner.IsSet() || holders_.empty())
        return;
    // With one holder no copy is needed, since the list is not read again after the call.
    if (holders_.size() == 1) {
        holders_.front()->CancelOwnedBy(owner);
        return;
    }
    // A holder cancelling work may destroy coroutine frames whose destructors add or remove holders.
    const std::vector<OwnedWork*> snapshot = holders_;
    for (OwnedWork* holder : snapshot) {
        // Compares addresses only, so a holder that an earlier cancel removed is skipped without
        // being dereferenced.
        if (std::find(holders_.begin(), holders_.end(), holder) != holders_.end())
            holder->CancelOwnedBy(owner);
    }
}

void OwnerCounts::Remove(WorkOwner owner) {
    if (!owner.IsSet())
        return;
    // Has tests only for the key, so an entry must go when its count reaches zero: after two Adds,
    // the first Remove leaves 1 and the second erases it. A Remove without an entry does nothing.
    auto found = counts_.find(owner.Key());
    if (found != counts_.end() && --found->second <= 0)
        counts_.erase(found);
}

}  // namespace Engine
