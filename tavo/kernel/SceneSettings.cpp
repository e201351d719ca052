/*
 * Runs a scene's start, load and variable-change hooks and answers which camera perspective and
 * movement style are in force. The three hooks share RunHook, which picks a scene list or an asset
 * by actionListSource. The static perspective queries share EffectivePair, which asks KickStarter
 * for the current scene on each call, so they need no instance and follow scene changes. The
 * remaining getters read this component's own fields and fall back on the settings asset where one
 * applies.
 */
#include "tavo/kernel/SceneSettings.h"

#include <utility>

#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/ActionServices.h"

namespace Tavo {

namespace {

// Both values are taken from the same source, so a scene's perspective is never combined with the
// settings' movingTurning.
struct PerspectivePair {
    Tavo::CameraPerspective perspective;
    MovingTurning movingTurning;
};

// The effective pair; nullopt-like `known` false when neither an overriding scene nor settings.
bool EffectivePair(PerspectivePair& pair) {
    // The flag alone decides: an overriding scene supplies both values even when they equal the
    // settings'.
    if (const SceneSettings* scene = KickStarter::sceneSettings();
        scene && scene->overrideCameraPerspective) {
        pair = {scene->cameraPerspective, scene->movingTurning};
        return true;
    }
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        pair = {settings->cameraPerspective, settings->movingTurning};
        return true;
    }
    // The pair is left as the caller made it, so callers test the result before they read it.
    return false;
}

}  // namespace

void SceneSettings::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("actionListSource", actionListSource);
    v.Field("cutsceneOnStart", cutsceneOnStart);
    v.Field("cutsceneOnLoad", cutsceneOnLoad);
    v.Field("cutsceneOnVarChange", cutsceneOnVarChange);
    v.Field("actionListAssetOnStart", actionListAssetOnStart);
    v.Field("actionListAssetOnLoad", actionListAssetOnLoad);
    v.Field("actionListAssetOnVarChange", actionListAssetOnVarChange);
    v.Field("defaultPlayerStart", defaultPlayerStart);
    v.Field("navigationMethod", navigationMethod);
    v.Field("customNavigationClass", customNavigationClass);
    v.Field("navMesh", navMesh);
    v.Field("sortingMap", sortingMap);
    v.Field("defaultSound", defaultSound);
    v.Field("tintMap", tintMap);
    // The list may be null, in which case no "attributes" field is declared at all.
    if (attributes)
        attributes->VisitAttributes(v, "attributes");
    v.Field("requiredManagerPackage", requiredManagerPackage);
    v.Field("overrideVerticalReductionFactor", overrideVerticalReductionFactor);
    v.Field("verticalReductionFactor", verticalReductionFactor);
    v.Field("sharedLayerSeparationDistance", sharedLayerSeparationDistance);
    v.Field("overrideCameraPerspective", overrideCameraPerspective);
    v.Field("cameraPerspective", cameraPerspective);
    v.Field("movingTurning", movingTurning);
    v.Field("defaultAudioSource", defaultAudioSource);
}

// The order matters to listeners: the global list is started before the event goes out, and the
// scene's own hook comes last. A missing state handler or event manager skips only its own step.
void SceneSettings::OnStart() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->PlayGlobalOnStart();
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnStartScene();
    RunHook(cutsceneOnStart, actionListAssetOnStart);
}

void SceneSettings::OnLoad() {
    RunHook(cutsceneOnLoad, actionListAssetOnLoad);
}

void SceneSettings::OnVarChange() {
    RunHook(cutsceneOnVarChange, actionListAssetOnVarChange);
}

// Only the source chosen by actionListSource is looked at, with no fallback to the other. With
// AssetFile selected, a cutscene set in the scene is ignored even when the asset is empty.
void SceneSettings::RunHook(const Engine::Handle<Engine::SceneObject>& sceneList,
                            const Engine::AssetRef<Engine::Asset>& asset) {
    IInteractableList* list = nullptr;
    if (actionListSource == ActionListSource::InScene) {
        if (Engine::SceneObject* object = sceneList.Get())
            list = object->GetComponent<IInteractableList>();
    } else {
        // The cast gives null for an empty reference and for an asset that is not an interactable
        // list; either way the hook does nothing.
        list = dynamic_cast<IInteractableList*>(asset.Get());
    }
    if (list)
        list->Interact();
}

// The ThreeD fallback agrees with the boolean queries below, which are all false when no pair is
// known.
Tavo::CameraPerspective SceneSettings::CameraPerspective() {
    PerspectivePair pair{};
    return EffectivePair(pair) ? pair.perspective : Tavo::CameraPerspective::ThreeD;
}

bool SceneSettings::IsEngine2D() {
    PerspectivePair pair{};
    return EffectivePair(pair) && pair.perspective == Tavo::CameraPerspective::TwoD &&
           pair.movingTurning == MovingTurning::Engine2D;
}

bool SceneSettings::IsTopDown() {
    PerspectivePair pair{};
    return EffectivePair(pair) && pair.perspective == Tavo::CameraPerspective::TwoD &&
           pair.movingTurning == MovingTurning::TopDown;
}

// Overlaps with IsEngine2D on purpose of the rule itself: TwoD with Engine2D makes both true, TwoD
// with ScreenSpace only this one, and TwoD with TopDown or WorldSpace neither.
bool SceneSettings::ActInScreenSpace() {
    PerspectivePair pair{};
    return EffectivePair(pair) && pair.perspective == Tavo::CameraPerspective::TwoD &&
           (pair.movingTurning == MovingTurning::ScreenSpace ||
            pair.movingTurning == MovingTurning::Engine2D);
}

// Reads this component, not the current scene as the static queries do, and tells whether the
// override makes a real difference.
bool SceneSettings::OverridesCameraPerspective() const {
    if (!overrideCameraPerspective)
        return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    // With no settings to compare against, the override counts as a difference.
    if (!settings)
        return true;
    if (cameraPerspective != settings->cameraPerspective)
        return true;
    // movingTurning matters only in TwoD: if both sides are ThreeD and only movingTurning differs,
    // the result is false.
    return cameraPerspective == Tavo::CameraPerspective::TwoD && movingTurning != settings->movingTurning;
}

float SceneSettings::GetVerticalReductionFactor() const {
    if (overrideVerticalReductionFactor)
        return verticalReductionFactor;
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without a settings asset the scene's own factor is used although its override flag is off;
    // that is 0.7 unless the scene changed it.
    return settings ? settings->verticalReductionFactor : verticalReductionFactor;
}

// The sign is tested before the list is searched, so a negative id never reaches Find.
InvVar* SceneSettings::GetAttribute(int id) {
    return id >= 0 && attributes ? attributes->Find(id) : nullptr;
}

const InvVar* SceneSettings::GetAttribute(int id) const {
    // A const unique_ptr still gives access to a non-const list, so as_const is what selects the
    // const Find.
    return id >= 0 && attributes ? std::as_const(*attributes).Find(id) : nullptr;
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::SceneSettings::ActionListSource>::Names() {
    static constexpr EnumName names[] = {{0, "InScene"}, {1, "AssetFile"}};
    return names;
}
}  // namespace Engine
