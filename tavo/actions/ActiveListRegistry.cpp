/*
 * Finds the record of a list through a map that is rebuilt from the records on the first lookup
 * after they are marked stale.
 */
#include "tavo/actions/ActiveListRegistry.h"

#include "tavo/actions/ActionList.h"

namespace Tavo {

std::shared_ptr<ActiveList> ActiveListRegistry::Find(const ActionList& list) const {
    if (stale_) {
        byList_.clear();
        for (const std::shared_ptr<ActiveList>& record : records_) {
            // Records without a list cannot be looked up this way and are left out.
            if (const ActionList* owner = record->actionList.Get())
                byList_[owner] = record;
        }
        stale_ = false;
    }
    const auto found = byList_.find(&list);
    // The record may have changed lists since the rebuild, so the match is checked again.
    return found != byList_.end() && found->second->IsFor(&list) ? found->second : nullptr;
}

}  // namespace Tavo
