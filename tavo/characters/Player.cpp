/*
 * Adds to a character what the controlled one needs: walks to hotspots, a sprite hop, path
 * locking, tank turning and a part in saved games. BeginApproach starts a walk and _Update notices
 * its end, with approaching_ as the state they share. Jump sets up a hop that _Update advances
 * until it lands, or LandAtOnce cuts it short. Enabling, disabling and OnSetPlayer each recheck
 * whether this is the active player, which decides both the state of its hotspots and whether its
 * save share is registered. _Update finishes its own work before it runs Char::_Update.
 */
#include "tavo/characters/Player.h"

#include <cmath>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "tavo/characters/PlayerRecordShare.h"
#include "tavo/hotspots/Button.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/hotspots/Marker.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/navigation/NavigationManager.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

Player::Player() : share_(std::make_unique<PlayerRecordShare>(*this)) {}

Player::~Player() {
    // The save system must never keep a share whose player is gone.
    if (shareRegistered_) {
        if (auto* saveSystem = KickStarter::saveSystem<SaveSystem>())
            saveSystem->UnregisterShare(*share_);
    }
}

bool Player::IsActivePlayer() const {
    return KickStarter::player<Player>() == this;
}

void Player::SetID(int newID) {
    id = newID;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (id < -1 && settings && settings->playerSwitching == PlayerSwitching::Allow) {
        TavoDebug::LogWarning(
            "The use of 'in-scene' local Players is not recommended when Player-switching is enabled - "
            "consider using the 'Player: Switch' Action to change Player instead.",
            this);
    }
    if (auto* saveSystem = KickStarter::saveSystem<SaveSystem>())
        saveSystem->GetPlayerData(id);
}

void Player::EndPathAndHalt() {
    lockedPath = false;
    Halt(true);
}

// --- Enabling, the active player, hotspots --------------------------------------------------------

void Player::OnEnable() {
    Char::OnEnable();
    EventManager::OnSetPlayer.Subscribe(this, &Player::OnSetPlayer);
    AutoSyncHotspot();
    UpdateShareRegistration();
}

void Player::OnDisable() {
    Char::OnDisable();
    EventManager::OnSetPlayer.Unsubscribe(this, &Player::OnSetPlayer);
    // Without this, the first _Update after enabling could take the interrupted walk for a
    // finished one and turn the player to the old hotspot.
    approaching_ = false;
    // No update advances the hop while the player is disabled, so the sprite would hang in the
    // air.
    LandAtOnce();
    UpdateShareRegistration();
}

void Player::OnSetPlayer(Player*) {
    AutoSyncHotspot();
    UpdateShareRegistration();
}

void Player::UpdateShareRegistration() {
    const bool wanted = IsEnabled() && GetSceneObject().IsActiveInHierarchy() && IsActivePlayer();
    // Callers may repeat this freely: the share is registered or unregistered only when the wanted
    // state differs from the current one.
    if (wanted == shareRegistered_)
        return;
    auto* saveSystem = KickStarter::saveSystem<SaveSystem>();
    // Leaving before shareRegistered_ changes lets the next call try again.
    if (!saveSystem)
        return;
    if (wanted)
        saveSystem->RegisterShare(*share_, PlayerRecordShare::kOrder);
    else
        saveSystem->UnregisterShare(*share_);
    shareRegistered_ = wanted;
}

void Player::AutoSyncHotspot() {
    if (!autoSyncHotspotState)
        return;
    const Player* active = KickStarter::player<Player>();
    // With no active player the pointer is null, so this player counts as tappable and its
    // hotspots are turned on.
    const bool tappable = active != this;
    std::vector<Hotspot*> hotspots;
    GetSceneObject().GetComponentsInChildren(hotspots, true);
    for (Hotspot* hotspot : hotspots) {
        if (tappable)
            hotspot->TurnOn(false);
        else
            hotspot->TurnOff(false);
    }
}

// --- Walking to hotspots ---------------------------------------------------------------------------

void Player::FaceTowards(const Engine::Vector3& point, bool isInstant) {
    const Engine::Vector3 here = GetTransform().GetPosition();
    const Engine::Vector2 direction{point.x - here.x, point.y - here.y};
    // A point almost on the player gives no usable direction, so the present facing is kept.
    if (direction.Magnitude() > 0.0001f)
        SetLookDirection(direction.Normalized(), isInstant);
}

// Only the final branch, a real walk, can set approaching_. Turning, standing close enough and
// snapping all finish within the call, and IsApproaching is then false straight away.
void Player::BeginApproach(Hotspot& hotspot, const Button& button, bool run, bool snap) {
    approaching_ = false;
    faceAfterApproach_ = false;
    const Engine::Vector3 hotspotPosition = hotspot.GetSceneObject().GetTransform().GetPosition();
    if (button.playerAction == PlayerAction::TurnToFace) {
        FaceTowards(hotspotPosition, false);
        return;
    }
    if (button.playerAction != PlayerAction::WalkTo && button.playerAction != PlayerAction::WalkToMarker)
        return;
    // WalkToMarker without a marker falls back to the hotspot's own position, and the proximity
    // test below then applies to it as well.
    const bool toMarker = button.playerAction == PlayerAction::WalkToMarker && hotspot.walkToMarker.Get();
    const Engine::Vector3 target = toMarker ? hotspot.GetApproachPosition() : hotspotPosition;
    const Engine::Vector3 here = GetTransform().GetPosition();
    const float distance = Engine::Vector2{target.x - here.x, target.y - here.y}.Magnitude();
    // Depth is left out of the distance. With proximity 1 and a hotspot 0.8 away in x and y, the
    // player only turns; at 1.2 it walks. A marker is walked to however near it is.
    if (!toMarker && button.setProximity && distance <= button.proximity) {
        FaceTowards(hotspotPosition, false);
        return;
    }
    faceAfterApproach_ = button.faceAfter;
    approachFacePoint_ = hotspotPosition;
    if (snap) {
        Halt(true);
        Teleport(target);
        if (faceAfterApproach_)
            FaceTowards(approachFacePoint_, true);
        return;
    }
    // Without a navigation engine the route is this single point, a straight line to the target.
    std::vector<Engine::Vector3> points{target};
    if (NavigationManager* navigation = KickStarter::navigationManager();
        navigation && navigation->navigationEngine) {
        points = navigation->navigationEngine->GetPointsArray(here, target, this);
    }
    MoveAlongPoints(points, run);
    // Read back from the path rather than set to true, so that points which start no walk do not
    // leave an approach open.
    approaching_ = IsMovingAlongPath();
}

void Player::StopApproach() {
    // A walk that did not come from BeginApproach is left running.
    if (approaching_)
        Halt(true);
    approaching_ = false;
    faceAfterApproach_ = false;
}

// --- Movement helpers ------------------------------------------------------------------------------

bool Player::CanBeDirectControlled() const {
    const StateHandler* handler = KickStarter::stateHandler();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!handler || !settings || handler->gameState() != GameState::Normal)
        return false;
    if (settings->movementMethod != MovementMethod::Direct &&
        settings->movementMethod != MovementMethod::FirstPerson)
        return false;
    return !upMovementLocked && !downMovementLocked && !leftMovementLocked && !rightMovementLocked;
}

namespace {
// The pull that ends a hop, in scene units per second squared.
constexpr float kPlayerHopGravity = 9.81f;
}  // namespace

bool Player::Jump() {
    if (jumpingLocked || jumping_ || IsMovingAlongPath())
        return false;
    Engine::SceneObject* sprite = spriteChild.Get();
    // If the sprite were the player's own object, lifting it would move the feet off the ground
    // too.
    if (!sprite || sprite == &GetSceneObject()) {
        TavoDebug::Log("Player " + GetSceneObject().GetName() +
                           " cannot jump without a physics body or a sprite child to lift.",
                       this);
        return false;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    const float speed = settings ? settings->jumpSpeed : 4.0f;
    // An infinite or NaN speed would give a height that never compares as zero or below, so the
    // hop would never end.
    if (!std::isfinite(speed) || speed <= 0.0f)
        return false;
    jumping_ = true;
    jumpHeight_ = 0.0f;
    jumpVelocity_ = speed;
    if (!jumpAnim.empty()) {
        if (Engine::Animator* animator = GetAnimator())
            animator->Play(jumpAnim);
    }
    return true;
}

void Player::LandAtOnce() {
    if (!jumping_)
        return;
    if (Engine::SceneObject* sprite = spriteChild.Get()) {
        Engine::Vector3 local = sprite->GetTransform().GetLocalPosition();
        // Takes away only the lift added by the hop, which keeps any other offset the sprite has.
        local.y -= jumpHeight_;
        sprite->GetTransform().SetLocalPosition(local);
    }
    jumping_ = false;
    jumpHeight_ = jumpVelocity_ = 0.0f;
}

void Player::UpdateJump(float deltaTime) {
    if (!jumping_)
        return;
    Engine::SceneObject* sprite = spriteChild.Get();
    const float before = jumpHeight_;
    // Velocity changes before height. At speed 4 and a step of 0.1 s, velocity becomes 3.019 and
    // height 0.3019; the next step gives 2.038 and 0.5057. A first step longer than about 0.41 s
    // already makes the velocity negative, and the hop ends without rising.
    jumpVelocity_ -= kPlayerHopGravity * deltaTime;
    jumpHeight_ += jumpVelocity_ * deltaTime;
    if (jumpHeight_ <= 0.0f) {
        jumpHeight_ = 0.0f;
        jumping_ = false;
    }
    if (sprite) {
        Engine::Vector3 local = sprite->GetTransform().GetLocalPosition();
        // Moves the sprite by the change in height, not to an absolute place. On landing the
        // height is clamped to 0 first, so this step removes exactly the lift that was left.
        local.y += jumpHeight_ - before;
        sprite->GetTransform().SetLocalPosition(local);
    }
}

void Player::SetLockedPath(Paths& path) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings)
        return;
    if (settings->movementMethod != MovementMethod::Direct) {
        TavoDebug::LogWarning("Path-constrained player movement is only available with Direct control.",
                              this);
        return;
    }
    const Engine::Vector3 start = path.GetTransform().GetPosition();
    const Engine::Vector3 here = GetTransform().GetPosition();
    // Sprite scenes walk in the x-y plane: the whole start position is taken, the depth kept.
    Teleport({start.x, start.y, here.z});
    SetPath(&path, path.pathSpeed, 1, 0);
    // The lock holds only if the path was really taken up.
    lockedPath = IsMovingAlongPath();
    // The path stays assigned but the player stands at its start until input moves it.
    charState = CharState::Idle;
}

void Player::TankTurnLeft(float intensity) {
    tankTurning_ = true;
    // Left is negative and right positive: an intensity of 0.5 is stored as -0.5 here and as 0.5
    // in TankTurnRight. GetTurnFloat returns it only while tankTurning_ is set.
    tankTurnFloat = -intensity;
}

void Player::TankTurnRight(float intensity) {
    tankTurning_ = true;
    tankTurnFloat = intensity;
}

void Player::StopTankTurning() {
    tankTurning_ = false;
    tankTurnFloat = 0.0f;
}

void Player::Hide() {
    Engine::Renderer::SetEnabledInChildren(GetSceneObject(), false);
}

void Player::Show() {
    Engine::Renderer::SetEnabledInChildren(GetSceneObject(), true);
}

// --- The frame -------------------------------------------------------------------------------------

void Player::_Update() {
    // Arrival is recognised by the path being gone while approaching_ is still set. StopApproach
    // clears the flag itself, so a cancelled walk does not cause a turn.
    if (approaching_ && !IsMovingAlongPath()) {
        approaching_ = false;
        if (faceAfterApproach_)
            FaceTowards(approachFacePoint_, false);
        faceAfterApproach_ = false;
    }
    if (IsActivePlayer() && !jumpingLocked) {
        const SettingsManager* settings = KickStarter::settingsManager();
        const StateHandler* handler = KickStarter::stateHandler();
        auto* input = KickStarter::playerInput<IInputControl>();
        if (input && settings && handler && settings->movementMethod == MovementMethod::Direct &&
            handler->IsInGameplay() && input->InputGetButtonDown("Jump"))
            Jump();
    }
    // Called for inactive players too, so a hop begun before a change of active player still comes
    // down.
    UpdateJump(static_cast<float>(Engine::Time::DeltaTime()));
    if (IsActivePlayer() && !IsMovingAlongPath() && charState == CharState::Move) {
        // Outside gameplay (a cutscene without a path, a pause) a moving player slows to a stop.
        const StateHandler* handler = KickStarter::stateHandler();
        // In the Paused state charState stays at Move, and the pause does not cut the walk short.
        if (handler && !handler->IsInGameplay() && handler->gameState() != GameState::Paused)
            charState = CharState::Decelerate;
    }
    // Runs last so that it works with the facing and charState chosen above in the same frame.
    Char::_Update();
}

void Player::VisitFields(Engine::FieldVisitor& v) {
    Char::VisitFields(v);
    v.Field("jumpAnim", jumpAnim);
    v.Field("hotspotDetector", hotspotDetector);
    v.Field("id", id);
    v.Field("lockedPath", lockedPath);
    v.Field("toggleRun", toggleRun);
    v.Field("lockHotspotHeadTurning", lockHotspotHeadTurning);
    v.Field("autoSyncHotspotState", autoSyncHotspotState);
    v.Field("runningLocked", runningLocked);
    v.Field("upMovementLocked", upMovementLocked);
    v.Field("downMovementLocked", downMovementLocked);
    v.Field("leftMovementLocked", leftMovementLocked);
    v.Field("rightMovementLocked", rightMovementLocked);
    v.Field("freeAimLocked", freeAimLocked);
    v.Field("jumpingLocked", jumpingLocked);
}

}  // namespace Tavo
