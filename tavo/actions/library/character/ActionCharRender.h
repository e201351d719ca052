#pragma once
// ActionCharRender ("Character: Change rendering"): holds or releases a character's sorting order
// or layer against the sorting map, its scale (percent), its sprite direction, and the sorting map
// its followers follow; and can give it a new set of sprite directions.
//
//     {"type": "ActionCharRender", "_char": "Assistant", "renderLock_scale": "Set", "scale": 150}
//
// Fields: "_char", "constantID", "parameterID", "isPlayer", "playerID", "renderLock_sorting"
// (NoChange | Set | Release), "mapType" (SortingLayer | OrderInLayer, default OrderInLayer),
// "sortingOrder", "sortingOrderParameterID", "sortingLayer", "sortingLayerParameterID",
// "renderLock_scale", "scale" (100), "renderLock_direction", "direction", "renderLock_sortingMap",
// "sortingMap", "sortingMapConstantID", "sortingMapParameterID", "setNewDirections",
// "spriteDirectionData" (four directions).

#include <span>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"
#include "tavo/characters/CharacterEnums.h"
#include "tavo/characters/SortingMap.h"
#include "tavo/characters/SpriteDirectionData.h"

namespace Tavo {

class ActionCharRender : public Action {
public:
    enum class RenderLock : int { NoChange = 0, Set = 1, Release = 2 };

    Engine::Handle<Engine::SceneObject> _char;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    RenderLock renderLock_sorting = RenderLock::NoChange;
    SortingMapType mapType = SortingMapType::OrderInLayer;
    int sortingOrder = 0;
    int sortingOrderParameterID = -1;
    std::string sortingLayer;
    int sortingLayerParameterID = -1;
    RenderLock renderLock_scale = RenderLock::NoChange;
    int scale = 100;
    RenderLock renderLock_direction = RenderLock::NoChange;
    CharDirection direction = CharDirection::Down;
    RenderLock renderLock_sortingMap = RenderLock::NoChange;
    Engine::Handle<Engine::SceneObject> sortingMap;
    int sortingMapConstantID = 0;
    int sortingMapParameterID = -1;
    bool setNewDirections = false;
    SpriteDirectionData spriteDirectionData;

    ActionCharRender();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Component> runtimeChar_;
    Engine::Handle<Engine::SceneObject> runtimeSortingMap_;
    int runtimeSortingOrder_ = 0;
    std::string runtimeSortingLayer_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionCharRender::RenderLock> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
