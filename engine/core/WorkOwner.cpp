#include "engine/core/WorkOwner.h"

#include <algorithm>

namespace Engine {

void OwnedWorkList::Add(OwnedWork& holder) {
    if (std::find(holders_.begin(), holders_.end(), &holder) == holders_.end())
        holders_.push_back(&holder);
}

void OwnedWorkList::Remove(OwnedWork& holder) {
    std::erase(holders_, &holder);
}

void OwnedWorkList::CancelOwnedBy(WorkOwner owner) {
    if (owner.IsNone() || holders_.empty())
        return;
    if (holders_.size() == 1) {
        holders_.front()->CancelOwnedBy(owner);
        return;
    }
    // A holder cancelling work may destroy coroutine frames whose destructors add or remove holders.
    const std::vector<OwnedWork*> snapshot = holders_;
    for (OwnedWork* holder : snapshot) {
        if (std::find(holders_.begin(), holders_.end(), holder) != holders_.end())
            holder->CancelOwnedBy(owner);
    }
}

void OwnerCounts::Remove(WorkOwner owner) {
    if (owner.IsNone())
        return;
    auto found = counts_.find(owner.Key());
    if (found != counts_.end() && --found->second <= 0)
        counts_.erase(found);
}

}  // namespace Engine
