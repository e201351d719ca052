#pragma once
// Char: a character that walks along paths, faces directions and plays sprite clips. NPC (and the
// player, later) derive from it. Registered with the main loop while enabled; the loop calls
// _Update (paths, speed, movement, turning, clip), _LateUpdate (facing suffix, mirroring,
// sorting-map scale) and _FixedUpdate.
//
// Movement: a path is followed node by node; the speed factor ramps towards 1 (walking) or
// runSpeedScale / walkSpeedScale (running) at `acceleration` per second and back to 0 at
// `deceleration` (acceleration when 0 or less) after the last node, stopping exactly at the
// destination. The velocity is moveDirection × speed × walkSpeedScale × the sorting map's speed
// factor, slowed vertically by the scene's vertical reduction factor.
//
// Animation engines (animationEngine): SpriteClips plays the clip named by the base name
// (idleAnimSprite, walkAnimSprite, runAnimSprite, talkAnimSprite) + "_" + the direction suffix,
// on the Animator of spriteChild (or of this object); a clip the animator does not have is
// reported once and the previous clip stays. SpriteParameters plays no standard clips: each frame
// it writes the named animator parameters that are set (moveSpeedParameter, talkParameter,
// turnParameter, directionParameter, angleParameter, headYawParameter) and leaves the choice of
// clip to whoever reads them.
//
// Head turning (2D): a head target makes the head turn towards it at turnSpeed, as a yaw in
// degrees (-90..90, positive to the character's left) that the parameter engine writes.
//
// Speech: a Char is the ISpeaker of its object (name, talking, expressions by label, lip-sync).
// Lip-sync shapes move the mouth: the sprite of mouthObject's SpriteRenderer becomes
// mouthSprites[shape] (Rest = entry 0; an open shape beyond the list shows entry 1, so two
// sprites make a closed and an open mouth), and the parameter engine writes the shape's number to
// the int parameter lipSyncParameter. The mouth rests when the character stops speaking.
//
// Events: OnCharacterSetPath, OnCharacterReachNode, OnCharacterEndPath.
//
// Fields: see docs/characters.md.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "tavo/characters/CharacterData.h"
#include "tavo/characters/CharacterEnums.h"
#include "tavo/characters/SpriteDirectionData.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/MoveableRiderServices.h"
#include "tavo/kernel/services/SpeechServices.h"
#include "tavo/navigation/NavigationAgent.h"
#include "tavo/navigation/Paths.h"

namespace Engine {
class Animator;
}

namespace Tavo {

class ActionList;
class FollowSortingMap;

struct Expression {
    int ID = 0;
    std::string label;
    std::string portraitIcon;

    void VisitFields(Engine::FieldVisitor& visitor);
};

class Char : public Engine::Component,
             public IChar,
             public INavigationAgent,
             public ISpeaker,
             public IMoveableRider {
public:
    // --- Fields ----------------------------------------------------------------------------------
    CharState charState = CharState::Idle;
    CharAnimationEngine animationEngine = CharAnimationEngine::SpriteClips;
    MotionControl motionControl = MotionControl::Automatic;
    std::string speechLabel;
    int lineID = -1;
    int displayLineID = -1;
    Engine::Color speechColor = Engine::Color::White();
    std::string portraitIcon;
    bool useExpressions = false;
    std::vector<Expression> expressions;
    float animCrossfadeSpeed = 0.2f;
    float turningAngleThreshold = 4.0f;
    Engine::Handle<Engine::SceneObject> spriteChild;
    std::string idleAnimSprite = "idle";
    std::string walkAnimSprite = "walk";
    std::string runAnimSprite = "run";
    std::string talkAnimSprite = "talk";
    bool lockScale = false;
    float spriteScale = 1.0f;
    bool lockDirection = false;
    std::string spriteDirection = "D";
    bool doDirections = true;
    bool crossfadeAnims = false;
    Tavo_2DFrameFlipping frameFlipping = Tavo_2DFrameFlipping::None;
    bool flipCustomAnims = false;
    SpriteDirectionData _spriteDirectionData;
    AngleSnapping angleSnapping = AngleSnapping::None;
    float walkSpeedScale = 2.0f;
    float runSpeedScale = 6.0f;
    float reverseSpeedFactor = 1.0f;
    float turnSpeed = 7.0f;
    float acceleration = 6.0f;
    float deceleration = 0.0f;
    bool turnBeforeWalking = false;
    float runDistanceThreshold = 1.0f;
    bool retroPathfinding = false;
    // The parameter engine's animator parameters ("" = not written).
    std::string moveSpeedParameter;  // float: the speed factor
    std::string talkParameter;       // bool: talking
    std::string turnParameter;       // float: turning, degrees per second (positive to the left)
    std::string directionParameter;  // int: the CharDirection of the sprite direction
    std::string angleParameter;      // float: spriteAngle
    std::string headYawParameter;    // float: the head's yaw
    int headLayer = 1;
    // Lip-sync: the object whose SpriteRenderer shows the mouth, its sprites by shape, and the
    // parameter engine's int parameter ("" = not written).
    Engine::Handle<Engine::SceneObject> mouthObject;
    std::vector<Engine::SpriteRef> mouthSprites;
    std::string lipSyncParameter;
    // Footstep sounds (resource names), changed by "Animate".
    std::string walkSound;
    std::string runSound;

    Char();

    // --- Movement --------------------------------------------------------------------------------
    // Walks to a point, through the navigation engine's points when usePathfinding is set and the
    // scene has a navigation manager.
    void MoveToPoint(const Engine::Vector3& point, bool run = false, bool usePathfinding = false);
    void MoveAlongPoints(const std::vector<Engine::Vector3>& points, bool run, bool allowUpdating = false);
    void SetPath(Paths* path, PathSpeed speed, int targetNode = 1, int prevNode = 0);
    void SetPath(Paths* path) { SetPath(path, path ? path->pathSpeed : PathSpeed::Walk); }
    void EndPath();
    void Halt(bool haltTurning = true);
    void PausePath(float pauseTime);
    void ResumeLastPath();
    void Teleport(const Engine::Vector3& position);
    // The authored path last walked (remembered when it ended or was left); nullptr when none.
    Paths* GetLastPath() const { return lastPath_.Get(); }
    bool IsMovingAlongPath() const override { return activePath_.IsAlive(); }
    bool IsPathfinding() const { return activePath_.Get() != nullptr && activePath_.Get() == GetOwnPath(); }
    Paths* GetPath() const { return activePath_.Get(); }
    Paths* GetOwnPath() const { return GetComponent<Paths>(); }
    int GetTargetNode() const { return targetNode_; }
    int GetPreviousNode() const { return prevNode_; }
    bool IsRunning() const { return isRunning_; }
    float GetMoveSpeed() const { return moveSpeed_; }
    Engine::Vector3 GetTargetPosition(bool wantFinalDestination = false) const;
    void ForceIdle();

    // --- Facing ----------------------------------------------------------------------------------
    void SetLookDirection(const Engine::Vector2& direction, bool isInstant);
    // The unit direction the character faces now.
    Engine::Vector2 GetLookDirection() const { return lookDirection_; }
    bool IsTurning() const;
    void StopTurning() { lookDirection_ = targetLookDirection_; }
    // Standing on an object whose timed turn ended: faces the way it turned, at once. A turn about
    // the view axis leaves no facing in the scene's plane, and is ignored.
    void FaceInstantly(const Engine::Vector3& facing) override;
    void SetSpriteDirection(CharDirection direction);
    // "_" + suffix ("" without one).
    std::string GetSpriteDirection(bool ignoreFrameFlipping = false) const;
    std::string GetSpriteDirectionSuffix(bool ignoreFrameFlipping = false) const;
    float GetSpriteAngle() const { return spriteAngle_; }
    bool IsFlipped() const { return flipFrames_; }
    void UpdateFrameFlipping(bool ignoreLockDirectionOption = false);
    // The clip the character is showing now ("" before the first).
    const std::string& CurrentClip() const { return currentClip_; }

    // --- Animation -------------------------------------------------------------------------------
    // The Animator of spriteChild, else of this object; nullptr when none.
    Engine::Animator* GetAnimator() const;
    // Plays a clip that is not one of the standard ones: the state becomes Custom and the clip is
    // cross-faded to over fadeTime on `layer`, from normalizedTime. False when there is no
    // animator or no such clip.
    bool PlayCustomClip(const std::string& clip, int layer, float fadeTime, float normalizedTime = 0.0f);
    // The standard clip names as authored.
    void ResetBaseClips();
    // Holds the sprite's sorting order / layer against the sorting map until ReleaseSorting.
    void SetSorting(int order);
    void SetSorting(const std::string& layer);
    void ReleaseSorting();

    // --- Head turning ----------------------------------------------------------------------------
    // isInstant: the head is at its final yaw at once.
    void SetHeadTurnTarget(Engine::SceneObject* target, bool isInstant = false);
    void ClearHeadTurnTarget(bool isInstant = false);
    Engine::SceneObject* GetHeadTurnTarget() const { return headTarget_.Get(); }
    // True while the head is still turning towards its wanted yaw.
    bool IsMovingHead() const;
    float GetHeadYaw() const { return headYaw_; }

    // --- Speech side -----------------------------------------------------------------------------
    bool isTalking = false;
    // Stops talking and rests the mouth.
    void StopSpeaking();
    void SetExpression(int ID);
    void ClearExpression() override { currentExpression_ = -1; }
    int GetExpressionID() const;
    int GetExpressionID(const std::string& label) const;
    std::string GetPortrait() const;
    std::string GetName() const;
    // The speech name and its translation ID.
    void SetName(const std::string& newName, int newLineID);

    // ISpeaker.
    std::string GetSpeakerDisplayName() const override { return speechLabel; }
    // A name given by SetName carries its own line ID (displayLineID).
    int GetSpeakerNameLineID() const override { return displayLineID >= 0 ? displayLineID : lineID; }
    void SetTalking(bool talking) override { isTalking = talking; }
    bool SetExpression(const std::string& expressionName) override;
    void SetLipSyncShape(LipSyncShape shape) override;
    LipSyncShape GetLipSyncShape() const { return lipSyncShape_; }
    // The entry of mouthSprites shown for a shape (-1 when there are none).
    static int MouthFrameFor(LipSyncShape shape, int spriteCount);

    // --- Saving ----------------------------------------------------------------------------------
    // The character's share of its save record.
    CharacterData SaveData() const;
    void LoadData(const CharacterData& data);

    // --- Main loop -------------------------------------------------------------------------------
    void _Update() override;
    // One update of paths, speed, movement, turning and clip over deltaTime seconds of game time.
    void Step(float deltaTime);
    void _LateUpdate() override;
    void _FixedUpdate() override {}

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void Awake() override;
    // Registers again (the state handler may have come up after OnEnable); only the registration,
    // so a subclass's OnEnable work (subscriptions) is not done twice.
    void Start() override { RegisterWithStateHandler(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    void RegisterWithStateHandler();
    // Whether the path is walked as the player walks it (0 → last, then end).
    virtual bool IsPlayerControlled() const { return false; }
    // Called at the start of each Step, before the path is followed.
    virtual void BeforeStep(float deltaTime) { (void)deltaTime; }

private:
    void PathUpdate(float deltaTime);
    void SpeedUpdate(float deltaTime);
    void MoveUpdate(float deltaTime);
    void TurnUpdate(float deltaTime);
    void AnimUpdate();
    void PlayStandardClips();
    void WriteAnimatorParameters();
    void HeadUpdate(float deltaTime);
    float WantedHeadYaw() const;
    void SetNextNodes(bool justResumedPath);
    // Runs the node's command with its parameter set to this character; true when the path should
    // wait for it.
    bool RunNodeCommand(const Paths& path, const NodeCommand& command);
    bool IsNodeListRunning() const;
    void EndReachedPath();
    void RememberLastPath();
    float ArrivalRadius() const;
    void PlayClip(const std::string& base);
    FollowSortingMap* GetFollower() const;
    Engine::Transform& SpriteTransform() const;

    Engine::Handle<Paths> activePath_;
    Engine::Handle<ActionList> nodeActionList_;
    Engine::Handle<Paths> lastPath_;
    int targetNode_ = 0;
    int prevNode_ = 0;
    int lastTargetNode_ = 0;
    int lastPrevNode_ = 0;
    bool isRunning_ = false;
    bool pausePath_ = false;
    bool isTurningBeforeWalking_ = false;
    float pausePathTime_ = 0.0f;
    float moveSpeed_ = 0.0f;
    float pathfindUpdateTime_ = -1.0f;
    float sortingMapScale_ = 1.0f;
    Engine::Vector2 moveDirection_;
    Engine::Vector2 lookDirection_{0, -1};
    Engine::Vector2 targetLookDirection_{0, -1};
    Engine::Vector3 exactDestination_;
    bool hasExactDestination_ = false;
    Engine::Vector3 originalScale_{1, 1, 1};
    float spriteAngle_ = 0.0f;
    bool flipFrames_ = false;
    int currentExpression_ = -1;
    std::string currentClip_;
    std::vector<std::string> missingClips_;
    // The standard clip names as authored (ResetBaseClips).
    std::string baseIdle_ = "idle", baseWalk_ = "walk", baseRun_ = "run", baseTalk_ = "talk";
    float turnRate_ = 0.0f;
    Engine::Handle<Engine::SceneObject> headTarget_;
    float headYaw_ = 0.0f;
    LipSyncShape lipSyncShape_ = LipSyncShape::Rest;
};

}  // namespace Tavo
