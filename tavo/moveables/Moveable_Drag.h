#pragma once
// Moveable_Drag: a draggable that runs along a track (LockToTrack), turns in place (RotateOnly)
// or slides in a plane (MoveAlongPlane).
//     {"type": "Moveable_Drag", "dragMode": "LockToTrack", "track": "Drawer track",
//      "trackValueOnStart": 0, "actionListSource": "InScene", "interactionOnDrop": "Drawer dropped"}
//
// Fields (data names, defaults), beyond DragBase's: dragMode (LockToTrack), track (none),
// retainOriginalTransform (false: with it, the children keep where they were authored while the
// object is first put on its track, which a turning track would otherwise turn), setOnStart (true) and
// trackValueOnStart (0): placed there when the scene starts, else at the value nearest where it stands;
// actionListSource (InScene: the lists interactionOnMove and interactionOnDrop; AssetFile:
// actionListAssetOnMove and actionListAssetOnDrop), moveParameterID and dropParameterID (-1: a SceneObject
// parameter of that list that receives this object); alignMovement (AlignToCamera) and plane (none) for plane
// drags; noGravityWhenHeld (true: a falling body with useGravity does not fall while held); moveWithBody
// (true: RotateOnly turns by the body's spin, else by turning the object directly); toruqeDamping (2: how
// fast a direct turn dies away).
//
// The move list runs every frame in which the object moves (not again while it still runs); the
// drop list when the player lets go. Neither runs while the object is turned off.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/moveables/DragBase.h"
#include "tavo/moveables/MoveableEnums.h"

namespace Engine {
class Collider2D;
}

namespace Tavo {

class DragTrack;

class Moveable_Drag : public DragBase {
public:
    // An automatic move along the track.
    struct AutoMoveTrackData {
        float targetValue = 0.0f;
        float speed = 0.0f;  // the requested speed / 6000
        std::uint32_t blockLayerMask = 1u;
        int snapID = -1;  // -1: not a move to a snap point
    };

    DragMode dragMode = DragMode::LockToTrack;
    Engine::Handle<DragTrack> track;
    bool retainOriginalTransform = false;
    bool setOnStart = true;
    float trackValueOnStart = 0.0f;
    ActionListSource actionListSource = ActionListSource::InScene;
    Engine::Handle<ActionList> interactionOnMove;
    Engine::Handle<ActionList> interactionOnDrop;
    Engine::AssetRef<ActionListAsset> actionListAssetOnMove;
    Engine::AssetRef<ActionListAsset> actionListAssetOnDrop;
    int moveParameterID = -1;
    int dropParameterID = -1;
    AlignDragMovement alignMovement = AlignDragMovement::AlignToCamera;
    Engine::Handle<Engine::SceneObject> plane;
    bool noGravityWhenHeld = true;
    bool moveWithBody = true;
    float toruqeDamping = 2.0f;

    // Run-time state.
    Engine::Vector3 grabPositionRelative;
    float grabDistance = 0.5f;
    float colliderRadius = 0.5f;
    float trackValue = 0.0f;
    float trackSpeed = 0.0f;  // track values per second
    Engine::Vector3 _dragVector;
    int revolutions = 0;
    bool canPlayCollideSound = false;
    float screenToWorldOffset = 0.0f;
    float lastFrameTotalCursorPositionAlong = 0.0f;
    bool endLocked = false;
    bool canCallSnapEvents = true;
    float thisFrameTorque = 0.0f;  // degrees per second of a direct turn

    // --- Moving along the track ----------------------------------------------------------------
    // The short form: block mask of layer 0 only, not to a snap point.
    void AutoMoveAlongTrack(float targetValue, float speed, bool removePlayerControl);
    // Speed > 0 starts an automatic move (with removePlayerControl the player no longer holds
    // it); speed <= 0 cancels any and places the object at the target at once. Needs LockToTrack
    // and a track (else a warning and nothing happens). The move stops where it is (a collision)
    // when the object comes to touch a solid collider on a layer of layerMask that it was not
    // already touching when the move began.
    void AutoMoveAlongTrack(float targetValue, float speed, bool removePlayerControl, std::uint32_t layerMask,
                            int snapID);
    // No move stored: false. beAccurate: whether a move is stored. Otherwise whether it is stored
    // and not yet within 0.01 of its target (a test that may raise the snap event).
    bool IsAutoMoving(bool beAccurate);
    // Ends the move (optionally placing the object exactly at its target); speed zeroed.
    void StopAutoMove(bool snapToTarget);
    bool HasAutoMove() const { return hasAutoMove_; }
    const AutoMoveTrackData& ActiveAutoMove() const { return activeAutoMove_; }
    // trackValue, plus the whole turns on a track that counts them.
    float GetPositionAlong() const;
    float ColliderWidth() const { return colliderRadius; }
    // The track when the object is LockToTrack and connected to it; else nullptr.
    DragTrack* ConnectedTrack() const;

    // --- DragBase ------------------------------------------------------------------------------------
    void Grab(const Engine::Vector3& grabPosition) override;
    void LetGo(bool ignoreEvents) override;
    void ApplyDragForce(const Engine::Vector3& force, Engine::Vector2 screenMousePosition,
                        float distanceToCamera) override;
    void UpdateMovement() override;
    void _FixedUpdate() override;

    void Start() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // Turns the body's gravity on or off; only for an object off any track, with noGravityWhenHeld
    // and a body (the object is held while it is off).
    void SetGravity(bool value);
    // Runs the move or the drop list (see the class comment).
    void RunInteraction(bool onMove);
    // A loaded record placed the object: the scene start leaves it there.
    void MarkPlacedByLoad() { placedByLoad_ = true; }
    // A one-time warning for this object (used by its track as well).
    void WarnOnceAbout(int problem, const std::string& message);

private:
    bool CheckForEnd(bool beAccurate);
    // The solid colliders on the move's blocking layers the object touches now, its own excluded.
    std::vector<Engine::Handle<Engine::Collider2D>> BlockingContacts() const;
    // A blocking collider touched that was not touched when the move began.
    bool MetNewBlocker() const;
    void ApplyRotateTorque(const Engine::Vector3& force);
    void ApplyPlaneForce(const Engine::Vector3& force);
    void PlaySlideSound();
    void CheckHingeEndSound();

    AutoMoveTrackData activeAutoMove_;
    bool hasAutoMove_ = false;
    std::vector<Engine::Handle<Engine::Collider2D>> autoMoveStartContacts_;
    bool offsetPending_ = false;  // grabbed where the track could not be read
    bool placedByLoad_ = false;
    bool connected_ = false;
    unsigned warned_ = 0;  // one bit per kind of warning already given
};

}  // namespace Tavo
