/*
 * Decides whether content uses the framework and, if so, what stops its managers from loading. The
 * two functions are separate so that a caller can ask UsesFramework first: ManagerProblems reports
 * a missing "References" resource as a problem even for content that never needed one.
 */
#include "app/ManagerCheck.h"

#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/References.h"

namespace App {

bool UsesFramework(const Engine::ContentStore& store, const Engine::World& world) {
    return store.Exists("References") || world.FindObjectOfType<Tavo::KickStarter>(true) != nullptr;
}

std::vector<std::string> ManagerProblems(Engine::ContentStore& store) {
    const Tavo::References* references =
        store.Exists("References") ? store.Load<Tavo::References>("References") : nullptr;
    if (!references) {
        // The pointer is null in two cases, so the store is asked again to tell a resource that
        // fails to load from one that is absent.
        return {store.Exists("References")
                    ? "the resource 'References' could not be loaded as a References asset, so the managers "
                      "cannot be loaded"
                    : "there is no resource 'References' naming the managers, so the framework cannot start"};
    }
    std::string missing;
    // Relies on the manager kinds being numbered from 0 to kManagerCount - 1. The missing names
    // are gathered into one message instead of one per manager.
    for (int i = 0; i < Tavo::kManagerCount; ++i) {
        const auto kind = static_cast<Tavo::ManagerKind>(i);
        if (!references->Get(kind))
            missing += std::string(missing.empty() ? "" : ", ") + Tavo::ManagerKindName(kind);
    }
    if (missing.empty())
        return {};
    return {"'References' names no loadable manager for: " + missing +
            "; the framework cannot start without them"};
}

}  // namespace App
