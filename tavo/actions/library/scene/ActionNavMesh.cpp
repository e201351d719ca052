/*
 * Swaps one of the scene's references, or edits the holes of its current navigation mesh, in a
 * single Run that never waits. AssignValues picks the object that belongs to the chosen setting
 * and lets a parameter or constant ID take its place; Run then checks it and writes it into
 * SceneSettings. Changed references are followed by a warning when the new object has no usable
 * ConstantID, but the change stands.
 */
#include "tavo/actions/library/scene/ActionNavMesh.h"

#include "engine/physics2d/PolygonCollider2D.h"
#include "tavo/characters/FollowSortingMap.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/navigation/NavigationEnums.h"
#include "tavo/navigation/NavigationMesh.h"

namespace Tavo {
namespace {

// A ConstantID component whose number is 0 counts as having none.
bool NavMeshActionHasConstantID(const Engine::SceneObject& object) {
    const ConstantID* id = object.GetComponent<ConstantID>();
    return id && id->constantID != 0;
}

}  // namespace

ActionNavMesh::ActionNavMesh() {
    category = ActionCategory::Scene;
    title = "Change setting";
    description =
        "Changes the scene's navigation mesh or its holes, default player start, sorting map, "
        "start and load cutscenes, or tint map.";
}

// Picks the one object field that matters for the setting, so AssignValues can resolve them all
// through the same parameterID and constantID. The two cutscene settings share a field. For hole
// changes this is the hole to add or remove; the one being replaced is resolved separately.
Engine::SceneObject* ActionNavMesh::FieldFor(SceneSetting setting) const {
    switch (setting) {
        case SceneSetting::DefaultNavMesh:
            return changeNavMeshMethod == ChangeNavMeshMethod::ChangeNumberOfHoles ? hole.Get()
                                                                                   : newNavMesh.Get();
        case SceneSetting::DefaultPlayerStart:
            return playerStart.Get();
        case SceneSetting::SortingMap:
            return sortingMap.Get();
        case SceneSetting::OnStartCutscene:
        case SceneSetting::OnLoadCutscene:
            return cutscene.Get();
        case SceneSetting::TintMap:
            return tintMap.Get();
    }
    return nullptr;
}

// Must run before Run, which looks only at the two runtime handles. The fallback depends on
// sceneSetting: with TintMap, for instance, it is tintMap that is used, and the other object
// fields are ignored.
void ActionNavMesh::AssignValues(ParameterList* parameters) {
    runtimeObject_ = Engine::Handle<Engine::SceneObject>(
        AssignFile(parameters, parameterID, constantID, FieldFor(sceneSetting)));
    runtimeReplace_ = Engine::Handle<Engine::SceneObject>(
        AssignFile(parameters, replaceParameterID, replaceConstantID, replaceHole.Get()));
}

float ActionNavMesh::Run() {
    SceneSettings* scene = KickStarter::sceneSettings();
    // The handle is resolved here, at the moment of use, and may give null if nothing was
    // assigned.
    Engine::SceneObject* object = runtimeObject_.Get();
    if (!scene) {
        LogWarning("Cannot change a scene setting: the scene has no SceneSettings.");
        return 0.0f;
    }
    if (!object) {
        LogWarning("Cannot change a scene setting: no object was given.");
        return 0.0f;
    }
    // Captures the object by reference, so it may only be called after the null check above. It
    // logs and nothing more; callers use it once the new reference is in place.
    auto warnWithoutID = [&](const char* message) {
        if (!NavMeshActionHasConstantID(*object))
            LogWarning(message);
    };
    switch (sceneSetting) {
        case SceneSetting::DefaultNavMesh: {
            Engine::SceneObject* currentObject = scene->navMesh.Get();
            NavigationMesh* current = currentObject ? currentObject->GetComponent<NavigationMesh>() : nullptr;
            // Holes are edited only under polygon navigation. With any other navigation method,
            // ChangeNumberOfHoles carries on to the mesh swap below, where the object is refused
            // unless it has a NavigationMesh.
            if (changeNavMeshMethod == ChangeNavMeshMethod::ChangeNumberOfHoles &&
                scene->navigationMethod == static_cast<int>(Tavo_NavigationMethod::PolygonCollider)) {
                if (!current) {
                    LogWarning("Cannot change the NavMesh's holes: the scene has no NavMesh.");
                    return 0.0f;
                }
                auto* newHole = object->GetComponent<Engine::PolygonCollider2D>();
                Engine::SceneObject* oldObject = runtimeReplace_.Get();
                auto* oldHole = oldObject ? oldObject->GetComponent<Engine::PolygonCollider2D>() : nullptr;
                // Add and Replace both take the second branch. Replacing hole A with hole B
                // therefore runs AddHole(B) and then RemoveHole(A), so the old hole goes only
                // after the new one is in.
                if (holeAction == HoleAction::Remove)
                    current->RemoveHole(newHole);
                else
                    current->AddHole(newHole);
                if (holeAction == HoleAction::Replace)
                    current->RemoveHole(oldHole);
                return 0.0f;
            }
            // Checked before anything is switched, so a refused object leaves the current mesh on
            // and still in use.
            auto* next = object->GetComponent<NavigationMesh>();
            if (!next) {
                LogWarning("Cannot change the NavMesh: " + object->GetName() + " has no NavigationMesh.");
                return 0.0f;
            }
            // The old mesh goes off before the new one comes on. If both are the same mesh, this
            // order leaves it turned on; the reverse would leave it off.
            if (current)
                current->TurnOff();
            scene->navMesh = Engine::Handle<Engine::SceneObject>(object);
            next->TurnOn();
            warnWithoutID(
                "Warning: Changing to new NavMesh with no ConstantID - change will not be recognised by "
                "saved games.");
            return 0.0f;
        }
        case SceneSetting::DefaultPlayerStart:
            scene->defaultPlayerStart = Engine::Handle<Engine::SceneObject>(object);
            warnWithoutID(
                "Warning: Changing to new default PlayerStart with no ConstantID - change will not be "
                "recognised by saved games.");
            return 0.0f;
        // The reference is replaced before the followers are told, because they look the map up
        // again and would otherwise find the old one. Without a StateHandler the reference still
        // changes, but no follower is notified.
        case SceneSetting::SortingMap:
            scene->sortingMap = Engine::Handle<Engine::SceneObject>(object);
            if (StateHandler* handler = KickStarter::stateHandler())
                handler->FollowSortingMaps().ForEach(
                    [](IFollowSortingMap& follower) { follower.UpdateSortingMap(); });
            warnWithoutID(
                "Warning: Changing to new SortingMap with no ConstantID - change will not be recognised by "
                "saved games.");
            return 0.0f;
        case SceneSetting::OnStartCutscene:
        case SceneSetting::OnLoadCutscene:
            // Cutscenes that come from asset files do not use these scene references, so the
            // change is refused and both references stay as they were.
            if (scene->actionListSource == SceneSettings::ActionListSource::AssetFile) {
                LogWarning(
                    "Warning: As the Scene Manager relies on asset files for its cutscenes, changes made "
                    "with the "
                    "'Scene: Change setting' Action will not be felt.");
                return 0.0f;
            }
            if (sceneSetting == SceneSetting::OnStartCutscene) {
                scene->cutsceneOnStart = Engine::Handle<Engine::SceneObject>(object);
                warnWithoutID(
                    "Warning: Changing to Cutscene On Start with no ConstantID - change will not be "
                    "recognised by saved games.");
            } else {
                scene->cutsceneOnLoad = Engine::Handle<Engine::SceneObject>(object);
                warnWithoutID(
                    "Warning: Changing to Cutscene On Load with no ConstantID - change will not be "
                    "recognised by saved games.");
            }
            return 0.0f;
        // Only the reference changes here; unlike the sorting map, nothing is notified.
        case SceneSetting::TintMap:
            scene->tintMap = Engine::Handle<Engine::SceneObject>(object);
            warnWithoutID(
                "Warning: Changing to new TintMap with no ConstantID - change will not be recognised by "
                "saved games.");
            return 0.0f;
    }
    // Reached only when sceneSetting holds a number outside the enumeration; nothing is changed
    // then.
    return 0.0f;
}

// The runtime handles are left out because AssignValues fills them anew from these fields.
void ActionNavMesh::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("replaceConstantID", replaceConstantID);
    v.Field("replaceParameterID", replaceParameterID);
    v.Field("newNavMesh", newNavMesh);
    v.Field("sortingMap", sortingMap);
    v.Field("playerStart", playerStart);
    v.Field("cutscene", cutscene);
    v.Field("tintMap", tintMap);
    v.Field("sceneSetting", sceneSetting);
    v.Field("changeNavMeshMethod", changeNavMeshMethod);
    v.Field("holeAction", holeAction);
    v.Field("hole", hole);
    v.Field("replaceHole", replaceHole);
}

}  // namespace Tavo

namespace Engine {
// The numbers must match the enumerators in the header. The static array keeps the returned span
// valid after the function ends, and the same goes for the two tables below.
std::span<const EnumName> EnumTraits<Tavo::ActionNavMesh::SceneSetting>::Names() {
    static constexpr EnumName names[] = {{0, "DefaultNavMesh"},  {1, "DefaultPlayerStart"}, {2, "SortingMap"},
                                         {3, "OnStartCutscene"}, {4, "OnLoadCutscene"},     {5, "TintMap"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::ActionNavMesh::ChangeNavMeshMethod>::Names() {
    static constexpr EnumName names[] = {{0, "ChangeNavMesh"}, {1, "ChangeNumberOfHoles"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::ActionNavMesh::HoleAction>::Names() {
    static constexpr EnumName names[] = {{0, "Add"}, {1, "Remove"}, {2, "Replace"}};
    return names;
}
}  // namespace Engine
