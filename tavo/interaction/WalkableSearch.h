#pragma once
// The walkable-ground probes of point-and-click movement, kept free of the movement service so
// that their rules can be checked on their own.
//
// - IsWalkableWorldPoint: a collider on the nav-mesh layer contains the point and, when that
//   collider's object is a NavigationMesh, none of the mesh's hole colliders does. A point test;
//   nothing is allocated.
// - SearchAroundScreenPoint: the search for walkable ground around a tap that missed it. With
//   R = range × screen height and step = screen height / 100, distances d = 1, 1 + step, … while
//   d < R are tried (nothing when range ≤ 0, is not a number, or R ≤ 1). Optionally first the
//   column straight down (p.x, p.y − d); then, for each d, the ring in the order (x, y + d),
//   [(x, y − d) when radial], (x − d, y), (x + d, y), (x − d, y − d), (x + d, y − d), (x − d, y + d),
//   (x + d, y + d). Screen points are pixels with y growing upwards. The first probe that answers
//   true ends the search; at most 8 × (R / step + 1) probes are made.

#include <cmath>
#include <cstdint>

#include "engine/math/Vector2.h"

namespace Tavo {

bool IsWalkableWorldPoint(Engine::Vector2 worldPoint, std::uint32_t navMeshMask);

class SettingsManager;
struct WalkableSearchRings;
// The rings the settings ask for (walkableClickRange and navMeshSearchDirection) on this screen.
WalkableSearchRings ClickSearchRings(const SettingsManager& settings);

// The rings of probes around a missed tap.
struct WalkableSearchRings {
    float range = 0.5f;         // walkableClickRange, a share of the screen height
    float screenHeight = 0.0f;  // pixels
    bool straightDownFirst = false;
    bool radial = true;  // also probe straight down inside the ring
};

// Probe is callable as bool(Engine::Vector2 screenPoint). True when a probe succeeded.
template <class Probe>
bool SearchAroundScreenPoint(Engine::Vector2 p, const WalkableSearchRings& rings, Probe&& probe) {
    const float maxDistance = rings.range * rings.screenHeight;
    if (!(rings.range > 0.0f) || !std::isfinite(maxDistance) || maxDistance <= 1.0f)
        return false;
    const float step = rings.screenHeight / 100.0f;
    if (!(step > 0.0f))
        return false;
    if (rings.straightDownFirst) {
        for (float d = 1.0f; d < maxDistance; d += step) {
            if (probe(Engine::Vector2{p.x, p.y - d}))
                return true;
        }
    }
    for (float d = 1.0f; d < maxDistance; d += step) {
        if (probe(Engine::Vector2{p.x, p.y + d}))
            return true;
        if (rings.radial && probe(Engine::Vector2{p.x, p.y - d}))
            return true;
        if (probe(Engine::Vector2{p.x - d, p.y}) || probe(Engine::Vector2{p.x + d, p.y}) ||
            probe(Engine::Vector2{p.x - d, p.y - d}) || probe(Engine::Vector2{p.x + d, p.y - d}) ||
            probe(Engine::Vector2{p.x - d, p.y + d}) || probe(Engine::Vector2{p.x + d, p.y + d}))
            return true;
    }
    return false;
}

}  // namespace Tavo
