#pragma once
// NavigationEngine: the scene's path-finding engine, made by NavigationManager from its class name
// ("NavigationEngine_" + the scene's navigation method, or a custom class name registered with
// NavigationEngineFactory). The base answers straight lines: GetPointsArray gives [target] and
// GetPointNear the point itself; the other operations do nothing.
//
// Points are world positions; `character` is the component asking (or nullptr), which character
// evasion leaves out.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Tavo {

class NavigationMesh;

class NavigationEngine {
public:
    virtual ~NavigationEngine() = default;

    bool is2D = false;

    // The class name the engine was made under.
    virtual std::string ClassName() const { return "NavigationEngine"; }
    virtual void OnReset(NavigationMesh* navMesh) { (void)navMesh; }
    virtual std::vector<Engine::Vector3> GetPointsArray(const Engine::Vector3& startPosition,
                                                        const Engine::Vector3& targetPosition,
                                                        const Engine::Component* character = nullptr);
    // The paths start → targets[0] → targets[1] → … joined, a point equal to the last one kept
    // being skipped; no targets gives the single-target answer for the start.
    std::vector<Engine::Vector3> GetPointsArray(const Engine::Vector3& startPosition,
                                                std::span<const Engine::Vector3> targetPositions,
                                                const Engine::Component* character = nullptr);
    virtual Engine::Vector3 GetPointNear(const Engine::Vector3& point, float minDistance, float maxDistance);
    virtual std::string GetTemplateName() const { return ""; }
    virtual void TurnOn(NavigationMesh* navMesh) { (void)navMesh; }
    virtual void TurnOff(NavigationMesh* navMesh) { (void)navMesh; }
    virtual void ResetHoles(NavigationMesh* navMesh) { (void)navMesh; }
    virtual bool RequiresNavMeshGameObject() const { return false; }
};

// Engine classes by name.
class NavigationEngineFactory {
public:
    using Maker = std::unique_ptr<NavigationEngine> (*)();
    // Adds or replaces a class; NavigationEngine_PolygonCollider is always known.
    static void Register(const std::string& className, Maker maker);
    // nullptr for an unknown name.
    static std::unique_ptr<NavigationEngine> Create(const std::string& className);
};

}  // namespace Tavo
