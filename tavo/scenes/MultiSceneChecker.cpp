/*
 * Decides for each scene whether its services start or stay dormant, in two phases. Awake checks
 * the manager references, initialises the KickStarter beside it and sets runStart; Start consumes
 * that flag and hands over to the save system. A scene that is not active leaves Awake early
 * without setting the flag, so its Start does nothing. OnEnable and OnDisable register and
 * unregister this scene's KickStarter with the StateHandler.
 */
#include "tavo/scenes/MultiSceneChecker.h"

#include <string>

#include "engine/core/World.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/References.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/scenes/SubScene.h"

namespace Tavo {

bool MultiSceneChecker::IsInActiveScene() const {
    return GetSceneObject().GetScene() == Engine::World::Instance().GetActiveScene();
}

bool MultiSceneChecker::CheckReferences() const {
    const References* references = AdvGame::GetReferences();
    if (!references) {
        TavoDebug::LogError("No References object found. Please set one using the main Quillon window", this);
        return false;
    }
    // Names are gathered over the whole loop before anything is logged, so a single error lists
    // all the unassigned managers, separated by commas.
    std::string missing;
    for (int i = 0; i < kManagerCount; ++i) {
        const auto kind = static_cast<ManagerKind>(i);
        if (references->Get(kind))
            continue;
        if (!missing.empty())
            missing += ", ";
        missing += ManagerKindName(kind);
    }
    if (!missing.empty()) {
        TavoDebug::LogError(
            "Unassigned Tavo Manager(s): " + missing +
                " - all Managers must be assigned in the Tavo Game Editor window for Tavo to initialise",
            this);
        return false;
    }
    return true;
}

void MultiSceneChecker::Awake() {
    if (!IsInActiveScene()) {
        // An additively opened scene: its services stay dormant behind a SubScene.
        Engine::SceneObject* holder =
            Engine::World::Instance().CreateObject("SubScene", GetSceneObject().GetScene());
        holder->AddComponent<SubScene>()->Initialise(*this);
        return;
    }
    if (!CheckReferences())
        return;
    KickStarter* kickStarter = GetComponent<KickStarter>();
    if (!kickStarter) {
        TavoDebug::LogError("The MultiSceneChecker on '" + GetSceneObject().GetName() +
                                "' has no KickStarter beside it, so Tavo cannot start in this scene.",
                            this);
        return;
    }
    kickStarter->Initialise();
    runStart = true;
}

void MultiSceneChecker::Start() {
    if (!runStart)
        return;
    // Cleared before the checks below, so an early return still uses up the request.
    runStart = false;
    // Tested again because the active scene may have changed since Awake set the flag.
    if (!IsInActiveScene())
        return;
    const SettingsManager* settings = KickStarter::settingsManager();
    ISaveSystem* saveSystem = KickStarter::saveSystem<ISaveSystem>();
    if (!settings || !saveSystem)
        return;
    if (settings->IsInLoadingScene()) {
        TavoDebug::Log("Bypassing regular Tavo startup because the current scene is the 'Loading' scene.");
        return;
    }
    saveSystem->InitAfterLoad();
}

void MultiSceneChecker::OnEnable() {
    if (!IsInActiveScene())
        return;
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Register(GetComponent<KickStarter>());
}

void MultiSceneChecker::OnDisable() {
    // Unlike OnEnable, this does not test for the active scene: another scene may already be
    // active when this one is disabled, and its registration must still be withdrawn.
    if (StateHandler* stateHandler = KickStarter::stateHandler()) {
        stateHandler->Unregister(GetComponent<KickStarter>());
    }
}

}  // namespace Tavo
