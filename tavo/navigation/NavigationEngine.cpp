/*
 * Supplies the fallback pathfinding, a direct line to the target, and a registry that creates
 * navigation engines by class name. Routes through several targets are joined from single-target
 * searches.
 */
#include "tavo/navigation/NavigationEngine.h"

#include <map>

#include "tavo/navigation/NavigationEngine_PolygonCollider.h"

namespace Tavo {

std::vector<Engine::Vector3> NavigationEngine::GetPointsArray(const Engine::Vector3& startPosition,
                                                              const Engine::Vector3& targetPosition,
                                                              const Engine::Component* character) {
    (void)startPosition;
    (void)character;
    return {targetPosition};
}

std::vector<Engine::Vector3> NavigationEngine::GetPointsArray(
    const Engine::Vector3& startPosition, std::span<const Engine::Vector3> targetPositions,
    const Engine::Component* character) {
    // With no targets the start serves as its own target, which with the search above gives a path
    // of one point.
    if (targetPositions.empty())
        return GetPointsArray(startPosition, startPosition, character);
    std::vector<Engine::Vector3> joined;
    Engine::Vector3 from = startPosition;
    for (const Engine::Vector3& target : targetPositions) {
        for (const Engine::Vector3& point : GetPointsArray(from, target, character)) {
            // Drops a point equal to the one before it, as where two legs meet: legs {B} and {B,
            // C} join to {B, C}.
            if (joined.empty() || !(joined.back() == point))
                joined.push_back(point);
        }
        from = target;
    }
    return joined;
}

Engine::Vector3 NavigationEngine::GetPointNear(const Engine::Vector3& point, float minDistance,
                                               float maxDistance) {
    (void)minDistance;
    (void)maxDistance;
    return point;
}

namespace {

std::map<std::string, NavigationEngineFactory::Maker>& NavigationEngineMakers() {
    // Built on first use, so Register also works during static initialisation, whatever the order.
    static std::map<std::string, NavigationEngineFactory::Maker> makers = {
        {"NavigationEngine_PolygonCollider",
         []() -> std::unique_ptr<NavigationEngine> {
             return std::make_unique<NavigationEngine_PolygonCollider>();
         }},
    };
    return makers;
}

}  // namespace

void NavigationEngineFactory::Register(const std::string& className, Maker maker) {
    // A name registered twice keeps the later maker.
    NavigationEngineMakers()[className] = maker;
}

std::unique_ptr<NavigationEngine> NavigationEngineFactory::Create(const std::string& className) {
    const auto& makers = NavigationEngineMakers();
    const auto found = makers.find(className);
    // An unknown name or an empty maker yields null, so callers must check the result.
    return found == makers.end() || !found->second ? nullptr : found->second();
}

}  // namespace Tavo
