#pragma once
// What the kernel calls on the character and navigation subsystem (tavo/characters).

#include <string>

namespace Engine {
class Transform;
}

namespace Tavo {

class DetectHotspots;
class Player;

// A registered character (Char).
class IChar {
public:
    virtual ~IChar() = default;
    virtual void _Update() = 0;
    virtual void _LateUpdate() = 0;
    virtual void _FixedUpdate() = 0;
};

// A player character.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    // -1 for a player placed by hand in a scene; other values as the player list gives them.
    virtual int GetID() const = 0;
    virtual void SetID(int id) = 0;
    virtual std::string GetName() const = 0;
    // Ends its path and halts it.
    virtual void EndPathAndHalt() = 0;
    virtual DetectHotspots* GetHotspotDetector() const = 0;
    virtual Engine::Transform* GetFirstPersonCameraTransform() const = 0;
    // The Player that OnSetPlayer announces.
    virtual Player* AsPlayer() = 0;
};

// A registered navigation mesh (NavMeshBase).
class INavMeshBase {
public:
    virtual ~INavMeshBase() = default;
    // With ignoreCollisions on and its own collider enabled and active, makes physics ignore
    // collisions between that collider and every other enabled, non-trigger collider.
    virtual void IgnoreNavMeshCollisions() = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
};

// NavigationManager: the scene's path-finding engine.
class INavigationManager {
public:
    virtual ~INavigationManager() = default;
    // Clears the current engine and sets it up afresh.
    virtual void ResetEngine() = 0;
    virtual bool EngineNeedsMesh() const = 0;
};

class ISortingMap {
public:
    virtual ~ISortingMap() = default;
    virtual void UpdateSimilarFollowers() = 0;
};

class IFollowSortingMap {
public:
    virtual ~IFollowSortingMap() = default;
    // Finds the sorting map to follow.
    virtual void UpdateSortingMap() = 0;
};

}  // namespace Tavo
