#pragma once
// Player: the character the player controls. It walks, faces and animates like every Char; the
// one held by KickStarter::player() is the active player, any other Player behaves as a plain
// character (and can be tapped through its own hotspots).
//
// - Identity: `id` -1 is a player placed by hand (the kernel turns it into a local ID below -1);
//   0 and up are players of the settings' player list.
// - Hotspots: with autoSyncHotspotState, every Hotspot below the player is off while it is the
//   active player and on otherwise (re-checked when enabled and on OnSetPlayer).
// - Walking to hotspots: implements IHotspotApproach; PlayerInteraction starts the walk to the
//   hotspot (or its walk-to marker) and runs the interaction once IsApproaching turns false.
// - Locks: the four direction locks block the input direction of their own name (see
//   PlayerInput::ApplyMovementLocks); all four together stop point-and-click walking too.
// - The player record: SaveData / LoadData write and read the PlayerData fields that belong to the
//   player; while active the player gives them to saves through its PlayerRecordShare.
//
// Fields: see docs/characters.md ("The player").

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "tavo/characters/Char.h"
#include "tavo/characters/PlayerEnums.h"
#include "tavo/hotspots/DetectHotspots.h"
#include "tavo/hotspots/HotspotApproach.h"

namespace Tavo {

class DetectHotspots;
class Hotspot;
class PlayerRecordShare;
struct PlayerData;

class Player final : public Char, public IPlayer, public IHotspotApproach {
public:
    std::string jumpAnim;
    Engine::Handle<DetectHotspots> hotspotDetector;
    int id = -1;
    bool lockedPath = false;
    float tankTurnFloat = 0.0f;
    bool toggleRun = false;
    bool lockHotspotHeadTurning = false;
    bool autoSyncHotspotState = true;
    PlayerMoveLock runningLocked = PlayerMoveLock::Free;
    bool upMovementLocked = false;
    bool downMovementLocked = false;
    bool leftMovementLocked = false;
    bool rightMovementLocked = false;
    bool freeAimLocked = false;
    bool jumpingLocked = false;

    Player();
    ~Player() override;

    // --- Identity ---------------------------------------------------------------------------------
    bool IsActivePlayer() const;
    // Placed by hand in a scene (id below -1).
    bool IsLocalPlayer() const { return id < -1; }
    static constexpr bool IsPlayer = true;

    // --- IPlayer ----------------------------------------------------------------------------------
    int GetID() const override { return id; }
    // Stores the ID; a local ID while player switching is allowed logs a warning; the save system
    // then makes sure the player has a record.
    void SetID(int newID) override;
    std::string GetName() const override { return Char::GetName(); }
    void EndPathAndHalt() override;
    DetectHotspots* GetHotspotDetector() const override { return hotspotDetector.Get(); }
    Engine::Transform* GetFirstPersonCameraTransform() const override { return nullptr; }
    Player* AsPlayer() override { return this; }

    // --- IHotspotApproach -------------------------------------------------------------------------
    // TurnToFace turns at once and does not approach; WalkTo walks to the hotspot (not when already
    // within the button's proximity), WalkToMarker to its walk-to marker; snap arrives at once.
    void BeginApproach(Hotspot& hotspot, const Button& button, bool run, bool snap) override;
    bool IsApproaching() const override { return approaching_ && IsMovingAlongPath(); }
    void StopApproach() override;
    bool IsMovingToHotspot() const { return IsApproaching(); }

    // --- Movement ---------------------------------------------------------------------------------
    bool AllDirectionsLocked() const {
        return upMovementLocked && downMovementLocked && leftMovementLocked && rightMovementLocked;
    }
    // True only in the Normal game state, with Direct or FirstPerson movement and no direction lock.
    bool CanBeDirectControlled() const;
    // Sprite players have no physics body, so a jump is a hop of the sprite child: it rises at the
    // settings' jumpSpeed and falls back under gravity while the feet stay on the walkable ground.
    // False when jumping is locked, a hop is under way, the player walks a path, or it has no
    // sprite child (an information line). Under Direct control the "Jump" button asks for it.
    bool Jump();
    bool IsJumping() const { return jumping_; }
    // How far the sprite is above the feet during a hop (0 otherwise).
    float GetJumpHeight() const { return jumpHeight_; }
    // With Direct movement only (a warning otherwise): puts the player on the path's start and makes
    // it the player's path, which direct input then walks along.
    void SetLockedPath(Paths& path);
    bool IsLockedToPath() const { return lockedPath && IsMovingAlongPath(); }
    void TankTurnLeft(float intensity);
    void TankTurnRight(float intensity);
    void StopTankTurning();
    float GetTurnFloat() const { return tankTurning_ ? tankTurnFloat : 0.0f; }
    bool IsTankTurning() const { return tankTurning_; }

    // --- Showing ----------------------------------------------------------------------------------
    // Switch every renderer below the player off / on.
    void Hide();
    void Show();

    // --- The player record ------------------------------------------------------------------------
    // Writes the player's fields into `record` (its scene fields are the save system's).
    void SaveData(PlayerData& record) const;
    // Restores them: locks, state, position and rotation, the character's own share (speeds, clips,
    // sprite direction and scale, paths), the head-turn lock and target, the sorting map.
    void LoadData(const PlayerData& record);

    // --- Hotspots ---------------------------------------------------------------------------------
    void AutoSyncHotspot();

    void _Update() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool IsPlayerControlled() const override { return true; }

private:
    void OnSetPlayer(Player* active);
    void UpdateShareRegistration();
    // The head-turn target and the sorting map go into the record by their objects' constant IDs.
    void SaveHeadTurning(PlayerData& record) const;
    void SaveSortingMap(PlayerData& record) const;
    void LoadHeadTurning(const PlayerData& record);
    void LoadSortingMap(const PlayerData& record);
    void FaceTowards(const Engine::Vector3& point, bool isInstant);

    std::unique_ptr<PlayerRecordShare> share_;
    bool shareRegistered_ = false;
    bool approaching_ = false;
    bool faceAfterApproach_ = false;
    Engine::Vector3 approachFacePoint_;
    bool tankTurning_ = false;
    void UpdateJump(float deltaTime);
    // Ends a hop with the sprite back on the feet (when disabled, or when a record is loaded).
    void LandAtOnce();
    bool jumping_ = false;
    float jumpHeight_ = 0.0f;
    float jumpVelocity_ = 0.0f;
};

}  // namespace Tavo
