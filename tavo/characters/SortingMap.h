#pragma once
// SortingMap: divides a 2D scene into bands along the map's forward axis (usually rotated to
// point up the screen). Each band has an order in layer (or a sorting layer) and a scale in percent;
// FollowSortingMap components take the band they stand in and the scale at their position.
//
// Fields: "mapType" (SortingLayer | OrderInLayer, default OrderInLayer), "sortingAreas" (list of
// {"z", "order", "layer", "scale"} in increasing distance), "affectScale" (false), "affectSpeed"
// (true), "originScale" (100), "sortingMapScaleType" (Linear | AnimationCurve),
// "scalingAnimationCurve" (scale over the normalised distance 0..1, in hundredths).
//
// Scale at a position: behind the map's origin the origin scale; beyond the last band that band's
// scale; otherwise linear between the previous band edge (or the origin) and the first band ahead.
// Two bands at the same depth give the nearer band's scale, a last band at depth 0 the curve's end
// (nothing divides by zero).

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Tavo {

enum class SortingMapType : int { SortingLayer = 0, OrderInLayer = 1 };
enum class SortingMapScaleType : int { Linear = 0, AnimationCurve = 1 };

struct SortingArea {
    float z = 0;
    int order = 0;
    std::string layer;
    Engine::Color color = Engine::Color::White();
    int scale = 100;

    void VisitFields(Engine::FieldVisitor& visitor);
};

class SortingMap final : public Engine::Component, public ISortingMap {
public:
    SortingMapType mapType = SortingMapType::OrderInLayer;
    std::vector<SortingArea> sortingAreas;
    bool affectScale = false;
    bool affectSpeed = true;
    int originScale = 100;
    SortingMapScaleType sortingMapScaleType = SortingMapScaleType::Linear;
    Engine::AnimationCurve scalingAnimationCurve = Engine::AnimationCurve::Linear01();

    // The map position + forward × z of band i.
    Engine::Vector3 GetAreaPosition(int index) const;
    // The scale in percent at a world position.
    float GetScale(const Engine::Vector3& position) const;
    // The band index for a position: the first band ahead of it, else the last; -1 without bands.
    int GetAreaIndex(const Engine::Vector3& position) const;
    // Every band but the last gets the linear scale between the origin and the last band.
    void SetInBetweenScales();
    // Updates the renderers of every follower of this map, then separates the depths of followers
    // that share a band (when the scene's sharedLayerSeparationDistance is above 0).
    void UpdateSimilarFollowers() override;
    // Ascending screen height: negative when a is lower on screen than b.
    static int SortByScreenPosition(const Engine::Vector3& a, const Engine::Vector3& b);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector3 Forward() const;
    // Distance along the forward axis from p to q (positive: q lies ahead).
    float Ahead(const Engine::Vector3& p, const Engine::Vector3& q) const;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SortingMapType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SortingMapScaleType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
