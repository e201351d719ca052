/*
 * Turns pointer, touch and direction input into player movement according to the movement method
 * in the settings. UpdatePlayerMovement filters out input that belongs to prompts, menus, UI or
 * hotspots and passes the rest to one control method. For point and click, a tap is tried at its
 * exact place and then around it; each try converts the screen point to the world, tests it
 * against the nav mesh and ends in ProcessHit, which starts the walk. Movement shares state with
 * PlayerInteraction: a walk to a hotspot is cancelled there before the player is sent elsewhere.
 */
#include "tavo/interaction/PlayerMovement.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/ui/EventSystem.h"
#include "tavo/characters/Player.h"
#include "tavo/interaction/PlayerCursor.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/interaction/WalkableSearch.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/navigation/NavigationManager.h"
#include "tavo/scenes/SceneChanger.h"

namespace Tavo {
namespace {

// Depth is left out, since characters move in the x-y plane. From (0, 0, 5) to (3, 4, 0) the
// distance is 5.
float PlayerMovementFlatDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector2{a.x - b.x, a.y - b.y}.Magnitude();
}

}  // namespace

// Returns 0, a mask without layers, if the settings, the store or the named layer cannot be found.
std::uint32_t PlayerMovement::NavMeshMask() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    const Engine::ContentStore* store = ResourceStore();
    if (!settings || !store)
        return 0;
    const int layer = store->GetProject().LayerIndex(settings->navMeshLayer);
    return layer < 0 ? 0 : Engine::LayerMask::Of(layer);
}

// The output may be used only when this returns true. On failure it may be unset or hold a value
// that is not finite.
bool PlayerMovement::ScreenToWorld(Engine::Vector2 screenPoint, Engine::Vector3& world) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y))
        return false;
    float depth = 0.0f;
    // A perspective camera needs the distance to the plane on which the player stands. With the
    // player at z 0 and the camera at z -10, depth is 10. Without a player the plane z = 0 is
    // used.
    if (!camera->orthographic) {
        const Player* player = KickStarter::player<Player>();
        const float playerZ = player ? player->GetTransform().GetPosition().z : 0.0f;
        depth = playerZ - camera->GetSceneObject().GetTransform().GetPosition().z;
    }
    world = camera->ScreenToWorldPoint(Engine::Vector3(screenPoint.x, screenPoint.y, depth));
    // z is not checked because the callers here use x and y and take z from the player.
    return std::isfinite(world.x) && std::isfinite(world.y);
}

bool PlayerMovement::UIBlocksClick() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->uiClicksAlwaysBlocks)
        return false;
    const Engine::EventSystem* eventSystem = Engine::EventSystem::Current();
    if (!eventSystem)
        return false;
    // Only the first touch counts, and only in the phase in which it begins; a finger that slides
    // onto the UI later does not block.
    if (settings->IsTouch()) {
        const auto touches = Engine::Input::Current().State().Touches();
        return !touches.empty() && touches.front().phase == Engine::TouchPhase::Began &&
               eventSystem->IsPointerOverUI(touches.front().fingerId);
    }
    // Methods that do not steer by the pointer are not blocked by a pointer resting on the UI.
    const MovementMethod method = settings->movementMethod;
    if (method != MovementMethod::PointAndClick && method != MovementMethod::StraightToCursor &&
        method != MovementMethod::Drag)
        return false;
    return eventSystem->IsPointerOverUI(Engine::kMousePointerId);
}

void PlayerMovement::UpdatePlayerMovement() {
    Player* player = KickStarter::player<Player>();
    auto* input = KickStarter::playerInput<PlayerInput>();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!player || !input || !settings)
        return;
    // Kept ahead of the checks below, so the timing is also updated while an arrow prompt is
    // active or the mouse is off screen.
    UpdateMoveStraightToCursorTime(*input);
    if (input->ActiveArrowPrompt())
        return;  // the prompt's arrows take the input
    const MovementMethod method = settings->movementMethod;
    const bool pointerMethod = method == MovementMethod::PointAndClick || method == MovementMethod::Drag ||
                               method == MovementMethod::StraightToCursor;
    // Direct and first-person control do not depend on the pointer, so they go on working with the
    // mouse off screen.
    if (pointerMethod && !input->IsMouseOnScreen())
        return;
    const bool interactionMenuOn = PlayerInteraction::IsInteractionMenuOn();
    // Point and click is left out because PointControlPlayer refuses taps itself while a menu is
    // open. The other methods are halted here.
    if (settings->disableMovementWhenInterationMenusAreOpen && method != MovementMethod::PointAndClick &&
        settings->interactionMethod == Tavo_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot &&
        interactionMenuOn) {
        player->Halt(true);
        return;
    }
    if (UIBlocksClick())
        return;

    auto* interaction = KickStarter::playerInteraction<PlayerInteraction>();
    const bool overHotspot = interaction && interaction->IsMouseOverHotspot();
    // A single click on open ground gives up a walk to a hotspot and drops the selection, even if
    // the click then leads to no movement. A double click is not handled here; PointMovePlayer
    // cancels the walk for it.
    if (input->GetMouseState() == MouseState::SingleClick && !overHotspot &&
        !Engine::EventSystem::AnyPointerOverUI() && !interactionMenuOn && interaction) {
        if (interaction->GetHotspotMovingTo())
            interaction->StopMovingToHotspot();
        interaction->DeselectHotspot(false);
    }
    // Direction input takes over from a walk to a hotspot. Without this the pending interaction
    // would still run while the player is being steered.
    if (interaction && interaction->GetHotspotMovingTo() && method != MovementMethod::PointAndClick &&
        input->moveKeys.SqrMagnitude() > 0.0f) {
        interaction->StopMovingToHotspot();
    }

    switch (method) {
        case MovementMethod::PointAndClick:
            PointControlPlayer(*player, *input);
            break;
        case MovementMethod::Direct:
            if (settings->IsTouch() && settings->directTouchScreen == DirectTouchScreen::DragBased)
                DragPlayer(*player, *input);
            else
                DirectControlPlayer(*player, *input);
            break;
        case MovementMethod::FirstPerson:
            // Sprite characters have no first-person view: the direction input moves them.
            DirectControlPlayer(*player, *input);
            break;
        case MovementMethod::Drag:
            DragPlayer(*player, *input);
            break;
        case MovementMethod::StraightToCursor:
            MoveStraightToCursor(*player, *input);
            break;
        case MovementMethod::None:
            break;
    }
}

// --- Point and click -------------------------------------------------------------------------------

void PlayerMovement::PointControlPlayer(Player& player, PlayerInput& input) {
    // A locked cursor gives no usable tap position, so the player is left as is, without even
    // StopWhenIdleInput.
    if (input.IsCursorLocked())
        return;
    const Engine::Vector2 pointer = input.GetMousePosition();
    const Engine::Camera* camera = Engine::Camera::Main();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // The far edges are included: on a screen 800 wide, x = 800 still counts as inside.
    if (!camera || pointer.x < 0.0f || pointer.y < 0.0f || pointer.x > width || pointer.y > height)
        return;
    const MouseState click = input.GetMouseState();
    const auto* interaction = KickStarter::playerInteraction<PlayerInteraction>();
    // A tap while an interaction menu is open (closing it) moves nobody.
    const bool usable = (click == MouseState::SingleClick || click == MouseState::DoubleClick) &&
                        !PlayerInteraction::IsInteractionMenuOn() &&
                        !Engine::EventSystem::AnyPointerOverUI() &&
                        !(interaction && interaction->IsMouseOverHotspot());
    // This branch is also taken in calls without a click, and is what brings a player to rest who
    // is moving without a path.
    if (player.AllDirectionsLocked() || !usable) {
        StopWhenIdleInput(player);
        return;
    }
    // UpdatePlayerMovement has already returned if the settings are null, so the pointer is
    // dereferenced without a check.
    const SettingsManager& settings = *KickStarter::settingsManager();
    // With an interaction cursor selected, a tap beside the hotspots never walks. In the one
    // combination tested below it puts the cursor back and announces -1; otherwise the tap has no
    // effect.
    if (auto* cursor = KickStarter::playerCursor<PlayerCursor>();
        cursor && cursor->GetSelectedCursorID() >= 0) {
        if (settings.interactionMethod == Tavo_InteractionMethod::ChooseInteractionThenHotspot &&
            settings.autoCycleWhenInteract) {
            cursor->ResetSelectedCursor();
            if (EventManager* events = KickStarter::eventManager())
                events->Call_OnChangeCursorMode(-1);
        }
        return;
    }
    if (settings.doubleClickMovement == DoubleClickMovement::RequiredToWalk &&
        click == MouseState::SingleClick)
        return;
    if (input.GetDragState() == DragState::Moveable)
        return;
    // A selected item holds the player in place unless one of the two settings lifts this. With
    // both off, a tap on the ground does nothing here.
    if (const auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
        inventory && inventory->SelectedItem() && !settings.canMoveWhenActive &&
        !settings.inventoryDisableLeft)
        return;
    const bool run = click == MouseState::DoubleClick &&
                     settings.doubleClickMovement == DoubleClickMovement::MakesPlayerRun;
    // The exact point has priority; the wider search starts only if the tap itself led nowhere.
    if (RaycastNavMesh(pointer, run))
        return;
    SearchAroundTap(pointer, run);
}

// A player following a path is left alone, as the path brings its own end. Otherwise a moving
// player is halted through Halt with retro pathfinding, or set to slow down.
void PlayerMovement::StopWhenIdleInput(Player& player) {
    if (player.IsMovingAlongPath() || player.charState != CharState::Move)
        return;
    if (player.retroPathfinding)
        player.Halt(false);
    else
        player.charState = CharState::Decelerate;
}

// Looks for walkable ground near a tap that missed the nav mesh. Returns true once a probe has
// been accepted by ProcessHit.
bool PlayerMovement::SearchAroundTap(Engine::Vector2 screenPoint, bool run) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings)
        return false;
    WalkableSearchRings rings = ClickSearchRings(*settings);
    if (rings.straightDownFirst && SceneSettings::IsEngine2D()) {
        // One world-space probe straight down onto the nav mesh instead of the rings' first look down.
        rings.straightDownFirst = false;
        // rings is a local copy, so clearing the flag affects this search alone. If the player,
        // the physics or the world point is missing, the probe is skipped and the rings are still
        // searched.
        Player* player = KickStarter::player<Player>();
        Engine::Vector3 world;
        Engine::Physics2D* physics = Engine::Physics2D::CurrentOrNull();
        if (player && physics && ScreenToWorld(screenPoint, world)) {
            const Engine::RaycastHit2D hit =
                physics->Raycast(Engine::Vector2{world.x, world.y}, Engine::Vector2{0, -1},
                                 settings->navMeshRaycastLength, NavMeshMask());
            // A hit on the layer is not enough: the point must also pass the walkable test.
            // ProcessHit gets the player's z so that the target lies in the player's plane.
            if (hit && IsWalkableWorldPoint(hit.point, NavMeshMask()) &&
                ProcessHit(*player,
                           Engine::Vector3(hit.point.x, hit.point.y, player->GetTransform().GetPosition().z),
                           run))
                return true;
        }
    }
    // The callback does more than test: a probe that returns true has already started the walk, or
    // was close enough to need none.
    return SearchAroundScreenPoint(screenPoint, rings,
                                   [this, run](Engine::Vector2 probe) { return RaycastNavMesh(probe, run); });
}

// Returns true when the point is walkable and has been dealt with, and false when the caller may
// try another point.
bool PlayerMovement::RaycastNavMesh(Engine::Vector2 screenPoint, bool run) {
    const SettingsManager* settings = KickStarter::settingsManager();
    Player* player = KickStarter::player<Player>();
    if (!settings || !player)
        return false;
    // The tap itself was already checked against the screen, but probes around a tap near the edge
    // can fall outside it.
    if (settings->ignoreOffScreenNavMesh && (screenPoint.x < 0.0f || screenPoint.y < 0.0f ||
                                             screenPoint.x > static_cast<float>(Engine::Screen::Width()) ||
                                             screenPoint.y > static_cast<float>(Engine::Screen::Height())))
        return false;
    Engine::Vector3 world;
    if (!ScreenToWorld(screenPoint, world) ||
        !IsWalkableWorldPoint(Engine::Vector2{world.x, world.y}, NavMeshMask()))
        return false;
    world.z = player->GetTransform().GetPosition().z;
    return ProcessHit(*player, world, run);
}

bool PlayerMovement::ProcessHit(Player& player, const Engine::Vector3& hitPoint, bool run) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const Engine::Vector3 position = player.GetTransform().GetPosition();
    const float distance = PlayerMovementFlatDistance(position, hitPoint);
    // A target this close needs no walk, but the result is still true. With false, the search
    // would go on and send the player to some other point nearby.
    if (settings && distance < settings->GetDestinationThreshold(0.1f))
        return true;
    // A requested run needs enough distance: with a threshold of 2, a double tap 1.5 away gives a
    // walk. The player's run lock is applied afterwards and overrides both the request and the
    // distance.
    bool runNow = run && distance >= player.runDistanceThreshold;
    if (player.runningLocked == PlayerMoveLock::AlwaysRun)
        runNow = true;
    else if (player.runningLocked == PlayerMoveLock::AlwaysWalk)
        runNow = false;
    // Without a navigation engine the path is this single point, a straight line to the target.
    std::vector<Engine::Vector3> points{hitPoint};
    if (NavigationManager* navigation = KickStarter::navigationManager();
        navigation && navigation->navigationEngine)
        points = navigation->navigationEngine->GetPointsArray(position, hitPoint, &player);
    PointMovePlayer(player, points, runNow);
    // The test uses the requested run, not runNow, so a player locked to running still gets a
    // marker after a single tap. The last path point can differ from the tapped one, which is why
    // the setting chooses between them.
    if (!run && settings) {
        if (settings->clickMarkerPosition == ClickMarkerPosition::ColliderContactPoint)
            ShowClick(hitPoint);
        else if (!points.empty())
            ShowClick(points.back());
    }
    return true;
}

void PlayerMovement::PointMovePlayer(Player& player, const std::vector<Engine::Vector3>& points, bool run) {
    // A new way for the player ends a walk to a hotspot (a double tap is not cancelled above).
    if (auto* interaction = KickStarter::playerInteraction<PlayerInteraction>();
        interaction && interaction->GetHotspotMovingTo())
        interaction->StopMovingToHotspot();
    // Cancelling the walk to a hotspot also ends the player's path, so it has to stay ahead of
    // MoveAlongPoints; afterwards it would stop the new walk.
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnPointAndClick(points, run);
    player.MoveAlongPoints(points, run, true);
}

void PlayerMovement::ShowClick(const Engine::Vector3& point) {
    const SettingsManager* settings = KickStarter::settingsManager();
    Engine::SceneTemplate* marker = settings ? settings->clickMarkerTemplate.Get() : nullptr;
    Engine::ContentStore* store = ResourceStore();
    if (!marker || !store)
        return;
    // A marker still showing from an earlier tap is removed before the new one is made. The scene
    // changer is asked to delete it if there is one; otherwise the world destroys it directly.
    if (Engine::SceneObject* previous = clickMarkerInstance.Get();
        previous && previous->IsActiveInHierarchy()) {
        if (SceneChanger* changer = KickStarter::sceneChanger())
            changer->ScheduleForDeletion(previous);
        else
            Engine::World::Instance().Destroy(previous);
    }
    // Only the newest marker is remembered, which is what the next call replaces.
    clickMarkerInstance = store->InstantiateTemplate(*marker, Engine::World::Instance().GetActiveScene(),
                                                     nullptr, point, Engine::Quaternion::Identity());
}

// Converts a screen position to a world point without moving anyone. onNavMesh asks for walkable
// ground; otherwise a collider on any layer will do. If nothing is found, the result is a default
// vector.
Engine::Vector3 PlayerMovement::ClickPoint(Engine::Vector2 screenPosition, bool onNavMesh) const {
    Engine::Vector3 world;
    Engine::Physics2D* physics = Engine::Physics2D::CurrentOrNull();
    if (!physics || !ScreenToWorld(screenPosition, world))
        return {};
    const Engine::Vector2 flat{world.x, world.y};
    const bool found = onNavMesh ? IsWalkableWorldPoint(flat, NavMeshMask())
                                 : physics->OverlapPoint(flat, Engine::LayerMask::AllLayers) != nullptr;
    if (!found)
        return {};
    // The point is placed at the player's depth, like the targets of a walk, or at 0 without a
    // player.
    const Player* player = KickStarter::player<Player>();
    return {world.x, world.y, player ? player->GetTransform().GetPosition().z : 0.0f};
}

}  // namespace Tavo
