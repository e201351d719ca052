/*
 * Turns a world position into a band index or a scale by measuring signed distance along the map's
 * unit forward axis. Forward feeds Ahead, and both lookups compare the distances Ahead returns, so
 * an offset sideways to the axis changes nothing. The lookups need sortingAreas in increasing z,
 * because they stop at the first band that lies ahead. UpdateSimilarFollowers works in the other
 * direction: it reaches the followers through the state handler, with which the map is registered
 * while enabled, and numbers those that share a band by their height on screen.
 */
#include "tavo/characters/SortingMap.h"

#include <algorithm>

#include "tavo/characters/FollowSortingMap.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

void SortingArea::VisitFields(Engine::FieldVisitor& v) {
    v.Field("z", z);
    v.Field("order", order);
    v.Field("layer", layer);
    v.Field("color", color);
    v.Field("scale", scale);
}

// A forward vector of length zero becomes +z, which avoids a division by zero and keeps Ahead in
// world units.
Engine::Vector3 SortingMap::Forward() const {
    const Engine::Vector3 forward = GetTransform().GetForward();
    const float length = forward.Magnitude();
    return length > 0 ? forward / length : Engine::Vector3{0, 0, 1};
}

float SortingMap::Ahead(const Engine::Vector3& p, const Engine::Vector3& q) const {
    return Engine::Vector3::Dot(Forward(), q - p);
}

// An index outside the list counts as depth 0 and gives the map's own position.
Engine::Vector3 SortingMap::GetAreaPosition(int index) const {
    const float z = index >= 0 && index < static_cast<int>(sortingAreas.size())
                        ? sortingAreas[static_cast<std::size_t>(index)].z
                        : 0.0f;
    return GetTransform().GetPosition() + Forward() * z;
}

int SortingMap::GetAreaIndex(const Engine::Vector3& position) const {
    if (sortingAreas.empty())
        return -1;
    for (int i = 0; i < static_cast<int>(sortingAreas.size()); ++i) {
        // The test is strict, so a position exactly on an edge belongs to the next band: with
        // edges at 2 and 4, depth 2 gives index 1.
        if (Ahead(position, GetAreaPosition(i)) > 0.0f)
            return i;
    }
    return static_cast<int>(sortingAreas.size()) - 1;
}

float SortingMap::GetScale(const Engine::Vector3& position) const {
    const bool curve = sortingMapScaleType == SortingMapScaleType::AnimationCurve;
    // Curve values are hundredths, so 0.8 becomes 80 percent. The floor of 1 keeps a curve value
    // of zero or below from giving an empty or mirrored scale.
    auto curveScale = [&](float t) { return std::max(1.0f, scalingAnimationCurve.Evaluate(t) * 100.0f); };
    if (sortingAreas.empty())
        return static_cast<float>(originScale);
    if (Ahead(position, GetTransform().GetPosition()) > 0.0f)
        return curve ? curveScale(0.0f) : static_cast<float>(originScale);
    const int last = static_cast<int>(sortingAreas.size()) - 1;
    if (Ahead(position, GetAreaPosition(last)) < 0.0f)
        return curve ? curveScale(1.0f) : static_cast<float>(sortingAreas.back().scale);
    if (curve) {
        const float z = sortingAreas.back().z;
        if (z == 0.0f)
            return curveScale(1.0f);
        // The distance left to the last edge, over the whole depth, is turned round to run from 0
        // at the origin to 1 at the end. With the last z at 10, depth 4 gives 1 - 6/10 = 0.4.
        return curveScale(1.0f - Ahead(position, GetAreaPosition(last)) / z);
    }
    for (int i = 0; i <= last; ++i) {
        const float along = Ahead(position, GetAreaPosition(i));
        if (along <= 0.0f)
            continue;
        const SortingArea& area = sortingAreas[static_cast<std::size_t>(i)];
        const float z0 = i > 0 ? sortingAreas[static_cast<std::size_t>(i - 1)].z : 0.0f;
        const float s0 = i > 0 ? static_cast<float>(sortingAreas[static_cast<std::size_t>(i - 1)].scale)
                               : static_cast<float>(originScale);
        if (area.z - z0 <= 0.0f)
            return static_cast<float>(area.scale);
        // Blends from the previous edge's scale to this one's. With an origin scale of 100 and
        // bands at z 2 (80) and z 4 (60), depth 3 has 1 of 2 units left, giving 80 + 0.5 * (60 -
        // 80) = 70.
        return s0 + (1.0f - along / (area.z - z0)) * (static_cast<float>(area.scale) - s0);
    }
    // Reached when the position is exactly on the last edge, which is neither beyond it nor behind
    // it.
    return static_cast<float>(sortingAreas.back().scale);
}

void SortingMap::SetInBetweenScales() {
    if (sortingAreas.size() < 2 || sortingAreas.back().z == 0.0f)
        return;
    const float lastZ = sortingAreas.back().z;
    const float lastScale = static_cast<float>(sortingAreas.back().scale);
    for (std::size_t i = 0; i + 1 < sortingAreas.size(); ++i) {
        // With an origin scale of 100 and a last band at z 10 with scale 50, a band at z 5 gets
        // 100 + 0.5 * (50 - 100) = 75. The cast drops any fraction.
        sortingAreas[i].scale =
            static_cast<int>(static_cast<float>(originScale) +
                             (sortingAreas[i].z / lastZ) * (lastScale - static_cast<float>(originScale)));
    }
}

int SortingMap::SortByScreenPosition(const Engine::Vector3& a, const Engine::Vector3& b) {
    return a.y < b.y ? -1 : a.y > b.y ? 1 : 0;
}

void SortingMap::UpdateSimilarFollowers() {
    StateHandler* handler = KickStarter::stateHandler();
    if (!handler)
        return;
    std::vector<FollowSortingMap*> mine;
    handler->FollowSortingMaps().ForEach([&](IFollowSortingMap& each) {
        auto* follower = dynamic_cast<FollowSortingMap*>(&each);
        if (follower && follower->GetSortingMap() == this) {
            // Runs before the grouping below, which reads each follower's sorting order or layer.
            follower->UpdateRenderers();
            mine.push_back(follower);
        }
    });
    const SceneSettings* scene = KickStarter::sceneSettings();
    if (!scene || scene->sharedLayerSeparationDistance <= 0.0f)
        return;
    for (const SortingArea& area : sortingAreas) {
        std::vector<FollowSortingMap*> shared;
        for (FollowSortingMap* follower : mine) {
            const bool same = mapType == SortingMapType::OrderInLayer
                                  ? follower->SortingOrder() == area.order
                                  : follower->SortingLayer() == area.layer;
            if (same)
                shared.push_back(follower);
        }
        // The stable sort keeps followers at equal height in the order they were gathered, so ties
        // don't depend on the sort's internals. The lowest on screen gets depth 0.
        std::stable_sort(shared.begin(), shared.end(), [](FollowSortingMap* a, FollowSortingMap* b) {
            return SortByScreenPosition(a->GetTransform().GetPosition(), b->GetTransform().GetPosition()) < 0;
        });
        for (std::size_t i = 0; i < shared.size(); ++i)
            shared[i]->SetDepth(static_cast<int>(i));
    }
}

void SortingMap::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(static_cast<ISortingMap*>(this));
}

void SortingMap::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(static_cast<ISortingMap*>(this));
}

void SortingMap::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("mapType", mapType);
    v.Field("sortingAreas", sortingAreas);
    v.Field("affectScale", affectScale);
    v.Field("affectSpeed", affectSpeed);
    v.Field("originScale", originScale);
    v.Field("sortingMapScaleType", sortingMapScaleType);
    v.Field("scalingAnimationCurve", scalingAnimationCurve);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::SortingMapType>::Names() {
    // Static storage keeps the array alive after the return, since the span only points at it. The
    // numbers must match the enum values.
    static constexpr EnumName names[] = {{0, "SortingLayer"}, {1, "OrderInLayer"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::SortingMapScaleType>::Names() {
    static constexpr EnumName names[] = {{0, "Linear"}, {1, "AnimationCurve"}};
    return names;
}
}  // namespace Engine
