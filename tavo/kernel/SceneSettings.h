#pragma once
// SceneSettings: the per-scene configuration component on the game-engine object. It chooses the
// scene's start, load and variable-change hooks (scene lists or action-list assets), names the
// scene's default player start, navigation mesh, sorting map, default sound and tint map, and can
// override the game's camera perspective and vertical reduction. It also holds the scene's attribute
// values (typed values that Actions and components look up by ID, e.g. the scene's width), authored
// as a list of InvVars:
//     {"type": "SceneSettings", "attributes": [{"id": 0, "label": "Width", "type": "Integer", "val": 35}]}
//
// References to objects of later subsystems (lists, player start, meshes, maps, sounds) are held as
// the scene object that carries them; GetComponent on that object gives the component.

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/kernel/References.h"
#include "tavo/kernel/SettingsEnums.h"
#include "tavo/kernel/services/AttributeServices.h"

namespace Tavo {

class SceneSettings final : public Engine::Component {
public:
    enum class ActionListSource : int { InScene = 0, AssetFile = 1 };

    ActionListSource actionListSource = ActionListSource::InScene;
    Engine::Handle<Engine::SceneObject> cutsceneOnStart;         // a Cutscene
    Engine::Handle<Engine::SceneObject> cutsceneOnLoad;          // a Cutscene
    Engine::Handle<Engine::SceneObject> cutsceneOnVarChange;     // a Cutscene
    Engine::AssetRef<Engine::Asset> actionListAssetOnStart;      // an ActionListAsset
    Engine::AssetRef<Engine::Asset> actionListAssetOnLoad;       // an ActionListAsset
    Engine::AssetRef<Engine::Asset> actionListAssetOnVarChange;  // an ActionListAsset
    Engine::Handle<Engine::SceneObject> defaultPlayerStart;      // a PlayerStart
    int navigationMethod = 0;                                    // Tavo_NavigationMethod
    std::string customNavigationClass;
    Engine::Handle<Engine::SceneObject> navMesh;       // a NavigationMesh
    Engine::Handle<Engine::SceneObject> sortingMap;    // a SortingMap
    Engine::Handle<Engine::SceneObject> defaultSound;  // a Sound
    Engine::Handle<Engine::SceneObject> tintMap;       // a TintMap
    // The scene's attribute values; nullptr (and the field not declared) when the inventory
    // subsystem's types were not registered when this component was made.
    std::unique_ptr<IAttributeList> attributes = IAttributeList::Create();
    Engine::AssetRef<ManagerPackage> requiredManagerPackage;
    bool overrideVerticalReductionFactor = false;
    float verticalReductionFactor = 0.7f;
    float sharedLayerSeparationDistance = 0.001f;
    bool overrideCameraPerspective = false;
    Tavo::CameraPerspective cameraPerspective = Tavo::CameraPerspective::TwoD;
    Tavo::MovingTurning movingTurning = Tavo::MovingTurning::Engine2D;
    Engine::Handle<Engine::SceneObject> defaultAudioSource;

    void VisitFields(Engine::FieldVisitor& visitor) override;

    // --- Hooks -----------------------------------------------------------------------------------
    // At the start of a freshly entered scene: the global on-start list (once per game), then
    // OnStartScene, then the scene's start hook.
    void OnStart();
    // After a saved game has been loaded into the scene: the load hook.
    void OnLoad();
    // After a variable change: the variable-change hook.
    void OnVarChange();

    // --- Perspective queries ---------------------------------------------------------------------
    // The effective pair: this scene's cameraPerspective and movingTurning when the current scene's
    // settings override the perspective, otherwise the settings asset's.
    // ThreeD when there is neither an overriding scene nor a settings asset.
    static Tavo::CameraPerspective CameraPerspective();
    // TwoD with Engine2D; false as above.
    static bool IsEngine2D();
    // TwoD with TopDown; false as above.
    static bool IsTopDown();
    // TwoD with ScreenSpace or Engine2D; false as above.
    static bool ActInScreenSpace();
    // True only with overrideCameraPerspective and a perspective that differs from the settings',
    // or both TwoD with a different movingTurning.
    bool OverridesCameraPerspective() const;
    float GetVerticalReductionFactor() const;

    // --- Attributes ------------------------------------------------------------------------------
    // The first attribute whose id equals `id`; nullptr for a negative id (even when an attribute
    // has that id), when none matches, or without an attribute list. The pointer stays valid while
    // the list keeps its size; include "tavo/inventory/InvVar.h" to read it.
    InvVar* GetAttribute(int id);
    const InvVar* GetAttribute(int id) const;

private:
    void RunHook(const Engine::Handle<Engine::SceneObject>& sceneList,
                 const Engine::AssetRef<Engine::Asset>& asset);
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SceneSettings::ActionListSource> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
