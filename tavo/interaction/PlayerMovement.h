#pragma once
// PlayerMovement: turns pointer, touch and direction input into movement of the active player, by
// the settings' movementMethod; a scene service on the game-engine object, updated by the main
// loop during gameplay (never with the method None).
//
// PointAndClick: a single (or double) tap that no menu, interaction menu or hotspot takes looks
// for walkable ground under the pointer (IsWalkableWorldPoint: the nav-mesh layer, holes cut
// out), else around it (SearchAroundScreenPoint, walkableClickRange); the player path-finds
// there, OnPointAndClick is raised and the click marker is shown where the tap landed (on the
// path's end with clickMarkerPosition PlayerDestination). A double tap runs (doubleClickMovement
// MakesPlayerRun) when the target is at least the player's runDistanceThreshold away, and shows no
// marker. A tap nearer to the player than the destination threshold does nothing. An interaction
// icon or (with canMoveWhenActive off) a selected item keeps the player still.
// Direct and FirstPerson: the direction input (PlayerInput::moveKeys) in world axes moves the
// player; Drag: dragging the player past dragWalkThreshold walks it the drag's way (runs past
// dragRunThreshold); StraightToCursor: a held pointer walks the player straight towards the
// walkable point under it (a single tap with singleTapStraight too).
// Every tap on the ground that no hotspot takes also cancels a walk to a hotspot.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/PlayerMovement.h"

namespace Tavo {

class Player;
class PlayerInput;

class PlayerMovement final : public Engine::Component, public IPlayerMovement {
public:
    float moveStraightToCursorUpdateTime = 0.0f;
    float moveStraightToCursorHoldTime = 0.0f;
    bool movingFromHold = false;
    Engine::Vector2 lastFrameMoveKeys;
    Engine::Handle<Engine::SceneObject> clickMarkerInstance;

    void UpdatePlayerMovement() override;
    // Whether the engine's own user interface takes this click (only with uiClicksAlwaysBlocks).
    virtual bool UIBlocksClick() const;
    // The world point of walkable ground under a screen point (pixels, y up) with onNavMesh, or any
    // collider's point without it; zero when there is none.
    Engine::Vector3 ClickPoint(Engine::Vector2 screenPosition, bool onNavMesh) const;
    // Probes one screen point for walkable ground and, when found, sends the player there. True when
    // the point was walkable (also when the player was already there).
    bool RaycastNavMesh(Engine::Vector2 screenPoint, bool run);
    // The search around a tap that missed the walkable ground; true when the player was sent.
    bool SearchAroundTap(Engine::Vector2 screenPoint, bool run);

private:
    void PointControlPlayer(Player& player, PlayerInput& input);
    bool ProcessHit(Player& player, const Engine::Vector3& hitPoint, bool run);
    void PointMovePlayer(Player& player, const std::vector<Engine::Vector3>& points, bool run);
    void ShowClick(const Engine::Vector3& point);
    void StopWhenIdleInput(Player& player);
    void UpdateMoveStraightToCursorTime(const PlayerInput& input);
    void MoveStraightToCursor(Player& player, PlayerInput& input);
    void DragPlayer(Player& player, PlayerInput& input);
    void DirectControlPlayer(Player& player, const PlayerInput& input);
    // Walks the player a short way (at most maxDistance) along a world direction (direct, drag and
    // straight-to-cursor control).
    void SteerPlayer(Player& player, Engine::Vector2 direction, bool run, float maxDistance = 0.5f);
    // The input asks the player to stop: a steered player halts; a moving one without a path slows.
    void StopSteering(Player& player);
    // The screen point as a world point on the scene plane (z of the player with a perspective
    // camera); false without a camera.
    bool ScreenToWorld(Engine::Vector2 screenPoint, Engine::Vector3& world) const;
    std::uint32_t NavMeshMask() const;

    bool steering_ = false;  // the player walks a way this service steers frame by frame
};

}  // namespace Tavo
