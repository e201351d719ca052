/*
 * Overrides how a character's sprite is drawn: its sorting, scale, direction, sorting map and set
 * of directions. AssignValues must run first to resolve the character, the map and the sorting
 * values. Run then applies each group independently in one call, where NoChange leaves a group as
 * it was, Set imposes a value and Release gives it up.
 */
#include "tavo/actions/library/character/ActionCharRender.h"

#include <vector>

#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/Char.h"
#include "tavo/characters/FollowSortingMap.h"

namespace Tavo {

ActionCharRender::ActionCharRender() {
    category = ActionCategory::Character;
    title = "Change rendering";
    description =
        "Overrides a Character's scale, sorting order, sprite direction or Sorting Map. This is "
        "intended mainly for 2D games.";
    // Starts with four directions, and Update is called so that the data matches that choice
    // before fields are loaded or Run copies it.
    spriteDirectionData.directions = SpriteDirectionData::Directions::Four;
    spriteDirectionData.Update();
}

void ActionCharRender::AssignValues(ParameterList* parameters) {
    runtimeChar_ = Engine::Handle<Engine::Component>(
        ResolveActionChar(parameters, {isPlayer, playerID, -1, parameterID, constantID, _char.Get()}));
    runtimeSortingMap_ = Engine::Handle<Engine::SceneObject>(
        AssignFile(parameters, sortingMapParameterID, sortingMapConstantID, sortingMap.Get()));
    // Both sorting values are resolved whichever mapType is chosen; Run picks the one that
    // applies.
    runtimeSortingOrder_ = AssignInteger(parameters, sortingOrderParameterID, sortingOrder);
    runtimeSortingLayer_ = AssignString(parameters, sortingLayerParameterID, sortingLayer);
}

float ActionCharRender::Run() {
    auto* character = dynamic_cast<Char*>(runtimeChar_.Get());
    if (!character) {
        LogWarning("Cannot change a character's rendering: the character is missing.");
        return 0.0f;
    }
    if (renderLock_sorting == RenderLock::Release) {
        character->ReleaseSorting();
    } else if (renderLock_sorting == RenderLock::Set) {
        // The argument type selects the SetSorting overload: the string names a layer, the integer
        // gives an order.
        if (mapType == SortingMapType::SortingLayer)
            character->SetSorting(runtimeSortingLayer_);
        else
            character->SetSorting(runtimeSortingOrder_);
    }

    if (renderLock_scale == RenderLock::Release) {
        // Only the lock is lifted; spriteScale keeps its last value until something else changes
        // it.
        character->lockScale = false;
    } else if (renderLock_scale == RenderLock::Set) {
        character->lockScale = true;
        // The field is a percentage and the character takes a factor, so 150 becomes 1.5 and 100
        // becomes 1.0.
        character->spriteScale = static_cast<float>(scale) / 100.0f;
    }

    if (renderLock_direction == RenderLock::Release) {
        character->lockDirection = false;
    } else if (renderLock_direction == RenderLock::Set) {
        // The lock and the direction are set together; Release clears the lock and leaves the
        // current direction in place.
        character->lockDirection = true;
        character->SetSpriteDirection(direction);
    }

    // NoChange skips the search through the character's children altogether.
    if (renderLock_sortingMap != RenderLock::NoChange) {
        std::vector<FollowSortingMap*> followers;
        character->GetSceneObject().GetComponentsInChildren(followers, true);
        Engine::SceneObject* object = runtimeSortingMap_.Get();
        SortingMap* map = object ? object->GetComponent<SortingMap>() : nullptr;
        // Warned about once, ahead of the loop, rather than for each follower. The loop then
        // changes nothing, since Set needs a map, and the character keeps the map it had.
        if (renderLock_sortingMap == RenderLock::Set && !map) {
            LogWarning("Cannot make " + character->GetSceneObject().GetName() +
                       " follow a sorting map: the sorting map is missing.");
        }
        // A character may have several followers among its child objects, and all those found are
        // switched so that its parts sort by the same map. With no followers the loop does
        // nothing.
        for (FollowSortingMap* follower : followers) {
            if (renderLock_sortingMap == RenderLock::Release) {
                // Back to the scene's default map.
                follower->followSortingMap = true;
                follower->UpdateSortingMap();
            } else if (map) {
                follower->SetSortingMap(map);
            }
        }
    }

    // Has its own switch instead of a RenderLock, so there is no release. Update runs on the
    // character's copy, so that what it derives reflects the directions just assigned.
    if (setNewDirections) {
        character->_spriteDirectionData = spriteDirectionData;
        character->_spriteDirectionData.Update();
    }
    return 0.0f;
}

void ActionCharRender::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("_char", _char);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("renderLock_sorting", renderLock_sorting);
    v.Field("mapType", mapType);
    v.Field("sortingOrder", sortingOrder);
    v.Field("sortingOrderParameterID", sortingOrderParameterID);
    v.Field("sortingLayer", sortingLayer);
    v.Field("sortingLayerParameterID", sortingLayerParameterID);
    v.Field("renderLock_scale", renderLock_scale);
    v.Field("scale", scale);
    v.Field("renderLock_direction", renderLock_direction);
    v.Field("direction", direction);
    v.Field("renderLock_sortingMap", renderLock_sortingMap);
    v.Field("sortingMap", sortingMap);
    v.Field("sortingMapConstantID", sortingMapConstantID);
    v.Field("sortingMapParameterID", sortingMapParameterID);
    v.Field("setNewDirections", setNewDirections);
    v.Field("spriteDirectionData", spriteDirectionData);
}

}  // namespace Tavo

namespace Engine {
// The numbers must match the enumerator values, because this table ties each value to its text.
std::span<const EnumName> EnumTraits<Tavo::ActionCharRender::RenderLock>::Names() {
    static constexpr EnumName names[] = {{0, "NoChange"}, {1, "Set"}, {2, "Release"}};
    return names;
}
}  // namespace Engine
