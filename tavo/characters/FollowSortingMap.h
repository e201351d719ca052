#pragma once
// FollowSortingMap: put on a character's sprite child (or any sprite object). Its renderers take
// the order in layer (or sorting layer) of the sorting-map band they stand in, and it gives its
// character the scale and speed factor at its position.
//
// Fields: "lockSorting" (false: when set, sorting is left alone), "affectChildren" (true: every
// renderer under the object, else its own), "followSortingMap" (true: the scene's default map),
// "customSortingMap" (object with a SortingMap, used otherwise), "offsetOriginal" (false: keep the
// renderers' starting orders as offsets), "depthAxis" (Y | Z).

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Engine {
class Renderer;
}

namespace Tavo {

class SortingMap;

class FollowSortingMap final : public Engine::Component, public IFollowSortingMap {
public:
    enum class DepthAxis : int { Y = 0, Z = 1 };

    bool lockSorting = false;
    bool affectChildren = true;
    bool followSortingMap = true;
    Engine::Handle<Engine::SceneObject> customSortingMap;
    bool offsetOriginal = false;
    DepthAxis depthAxis = DepthAxis::Z;

    int SortingOrder() const { return sortingOrder_; }
    const std::string& SortingLayer() const { return sortingLayer_; }
    int SharedDepth() const { return sharedDepth_; }

    void UpdateSortingMap() override;
    void UpdateRenderers();
    void SetDepth(int index);
    SortingMap* GetSortingMap() const;
    // nullptr: follow none; the scene's map: follow it; another: follow that one.
    void SetSortingMap(SortingMap* map);
    void LockSortingOrder(int order);
    void LockSortingLayer(const std::string& layer);
    // 0 without a map or when it does not affect scale, else the map's scale here / 100.
    float GetLocalScale() const;
    // 1 without a map or when it does not affect speed, else the map's scale here / 100.
    float GetLocalSpeed() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void Start() override;
    void OnDisable() override;

private:
    std::vector<Engine::Renderer*> Renderers() const;
    static SortingMap* SceneSortingMap();

    Engine::Handle<SortingMap> sortingMap_;
    Engine::Vector3 originalDepth_;
    std::vector<int> offsets_;
    int sortingOrder_ = 0;
    std::string sortingLayer_;
    int sharedDepth_ = 0;
    bool depthSet_ = false;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::FollowSortingMap::DepthAxis> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
