// The facing, sprite-clip, speech-side and saving parts of Char.

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "tavo/characters/Char.h"
#include "tavo/characters/FollowSortingMap.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

// SetExpression finds an entry by ID, GetExpressionID by label, and GetPortrait shows its
// portraitIcon.
void Expression::VisitFields(Engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("label", label);
    v.Field("portraitIcon", portraitIcon);
}

// Without a sprite child the character's own transform stands in, so _LateUpdate then scales and
// mirrors the root itself.
Engine::Transform& Char::SpriteTransform() const {
    Engine::SceneObject* child = spriteChild.Get();
    return child ? child->GetTransform() : GetTransform();
}

// There is no fallback to the root here: a FollowSortingMap on the character's root disables
// itself in its Start.
FollowSortingMap* Char::GetFollower() const {
    Engine::SceneObject* child = spriteChild.Get();
    return child ? child->GetComponent<FollowSortingMap>() : nullptr;
}

// An Animator on the sprite child wins over one on the root; the result is null when neither has
// one.
Engine::Animator* Char::GetAnimator() const {
    Engine::SceneObject* child = spriteChild.Get();
    if (child) {
        if (auto* animator = child->GetComponent<Engine::Animator>())
            return animator;
    }
    return GetComponent<Engine::Animator>();
}

// --- Facing --------------------------------------------------------------------------------------

std::string Char::GetSpriteDirectionSuffix(bool ignoreFrameFlipping) const {
    // spriteDirection already holds the mirrored letter while flipFrames_ is set, so the true
    // facing has to be worked back from it.
    if (!ignoreFrameFlipping || !flipFrames_)
        return spriteDirection;
    std::string original = spriteDirection;
    // Undoes the swap of UpdateFrameFlipping. With LeftMirrorsRight, a character facing up-left is
    // stored as "UR" with flipFrames_ set, and this gives back "UL".
    const char from = frameFlipping == Tavo_2DFrameFlipping::LeftMirrorsRight ? 'R' : 'L';
    const char to = from == 'R' ? 'L' : 'R';
    std::replace(original.begin(), original.end(), from, to);
    return original;
}

// Adds the separator used in clip names, so "DL" becomes "_DL". An empty suffix stays empty, which
// keeps a stray underscore off the clip name.
std::string Char::GetSpriteDirection(bool ignoreFrameFlipping) const {
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    return suffix.empty() ? std::string() : "_" + suffix;
}

// Expects spriteDirection to hold a fresh, unmirrored suffix. Both callers set it just before; a
// second call on an already swapped "R" would find no 'L' and drop the flip.
void Char::UpdateFrameFlipping(bool ignoreLockDirectionOption) {
    if (lockDirection && !ignoreLockDirectionOption)
        return;
    // Cleared first, so turning from a mirrored side to a drawn one removes the mirroring. The
    // early return above leaves the flag as it was while the direction is locked.
    flipFrames_ = false;
    if (!doDirections)
        return;
    if (frameFlipping == Tavo_2DFrameFlipping::LeftMirrorsRight &&
        spriteDirection.find('L') != std::string::npos) {
        // Replaces the letter within diagonals too: "UL" becomes "UR". The clip is then chosen by
        // the new suffix, and _LateUpdate mirrors it through the sign of the x scale.
        std::replace(spriteDirection.begin(), spriteDirection.end(), 'L', 'R');
        flipFrames_ = true;
    } else if (frameFlipping == Tavo_2DFrameFlipping::RightMirrorsLeft &&
               spriteDirection.find('R') != std::string::npos) {
        std::replace(spriteDirection.begin(), spriteDirection.end(), 'R', 'L');
        flipFrames_ = true;
    }
}

// The suffix table follows the integers of CharDirection, so the two must keep the same order; a
// value outside 0 to 7 changes nothing.
void Char::SetSpriteDirection(CharDirection direction) {
    static const char* const suffixes[] = {"U", "D", "L", "R", "UL", "DL", "UR", "DR"};
    const int index = static_cast<int>(direction);
    if (index < 0 || index > 7)
        return;
    spriteDirection = suffixes[index];
    // Passing true lets an explicit direction mirror even under lockDirection. Without the lock,
    // _LateUpdate normally picks the suffix again from the look direction.
    UpdateFrameFlipping(true);
}

void Char::_LateUpdate() {
    spriteAngle_ = SpriteAngleOf(lookDirection_, spriteAngle_);
    // The facing is left alone while the direction is locked, and during a custom clip unless
    // flipCustomAnims is set.
    if (!(charState == CharState::Custom && !flipCustomAnims) && !lockDirection) {
        spriteDirection = _spriteDirectionData.GetDirectionalSuffix(spriteAngle_);
        UpdateFrameFlipping();
    }
    // Snapping comes after the suffix is chosen, so the suffix follows the unsnapped angle while
    // the animator's angle parameter receives the snapped one.
    spriteAngle_ = SnapSpriteAngle(spriteAngle_, static_cast<int>(angleSnapping));

    Engine::Transform& sprite = SpriteTransform();
    FollowSortingMap* follower = GetFollower();
    // The follower returns 0 when its map does not affect scale; the test for a positive
    // spriteScale below then leaves the sprite's size as it is.
    if (!lockScale && follower)
        spriteScale = follower->GetLocalScale();
    Engine::Vector3 scale = sprite.GetLocalScale();
    // Scales from originalScale_ rather than the current scale, since multiplying the current one
    // would compound every frame.
    if (spriteScale > 0.0f && follower)
        scale = originalScale_ * spriteScale;
    const bool mirrored = scale.x < 0.0f;
    // Changes the sign only when it disagrees with the wanted flip. For a flipped sprite, x = 1
    // becomes -1, and on the next frame -1 already agrees and stays.
    if (mirrored != flipFrames_)
        scale.x = -scale.x;
    // Skips the write when nothing changed, so a still sprite's transform is not touched every
    // frame.
    if (!(scale == sprite.GetLocalScale()))
        sprite.SetLocalScale(scale);
    // With a locked scale the fixed spriteScale also serves as the speed factor; otherwise the map
    // supplies it, and 1 means no change.
    sortingMapScale_ = follower ? (lockScale ? spriteScale : follower->GetLocalSpeed()) : 1.0f;
}

// --- Sprite clips --------------------------------------------------------------------------------

void Char::PlayClip(const std::string& base) {
    Engine::Animator* animator = GetAnimator();
    if (!animator || base.empty())
        return;
    // A base of "Walk" facing right becomes "Walk_R". Characters without directions use the bare
    // base name.
    const std::string name =
        base + (doDirections && _spriteDirectionData.HasDirections() ? GetSpriteDirection() : "");
    // The clip update asks for the same clip repeatedly; without this return each request would
    // start it again from the beginning.
    if (name == currentClip_)
        return;
    // currentClip_ is not changed for a missing state, so the next request is compared with the
    // clip that is really playing.
    if (!animator->HasState(name)) {
        // The previous clip stays; say so once per clip.
        if (std::find(missingClips_.begin(), missingClips_.end(), name) == missingClips_.end()) {
            missingClips_.push_back(name);
            TavoDebug::LogWarning("Character " + GetSceneObject().GetName() + " has no sprite clip named '" +
                                      name + "'; the previous clip stays.",
                                  this);
        }
        return;
    }
    // A crossfade needs a clip to fade from, so the first clip is played directly.
    if (crossfadeAnims && !currentClip_.empty())
        animator->CrossFade(name, animCrossfadeSpeed);
    else
        animator->Play(name);
    currentClip_ = name;
}

// The two engines are exclusive: either the animator chooses its own states from parameters, or
// the code here names the clip to play.
void Char::AnimUpdate() {
    if (animationEngine == CharAnimationEngine::SpriteParameters)
        WriteAnimatorParameters();
    else
        PlayStandardClips();
}

void Char::WriteAnimatorParameters() {
    Engine::Animator* animator = GetAnimator();
    if (!animator)
        return;
    using Type = Engine::AnimatorParameterType;
    // A parameter is written only if it is named and the animator has it with the matching type,
    // so a character may leave out those it does not use.
    auto setFloat = [animator](const std::string& name, float value) {
        if (!name.empty() && animator->HasParameter(name, Type::Float))
            animator->SetFloat(name, value);
    };
    setFloat(moveSpeedParameter, moveSpeed_);
    setFloat(turnParameter, turnRate_);
    setFloat(angleParameter, spriteAngle_);
    setFloat(headYawParameter, headYaw_);
    if (!talkParameter.empty() && animator->HasParameter(talkParameter, Type::Bool))
        animator->SetBool(talkParameter, isTalking);
    if (!lipSyncParameter.empty() && animator->HasParameter(lipSyncParameter, Type::Int))
        animator->SetInteger(lipSyncParameter, static_cast<int>(lipSyncShape_));
    // Writes the index of the suffix, which equals the CharDirection integer. An empty suffix
    // matches none of the eight, and the parameter keeps its last value.
    if (!directionParameter.empty() && animator->HasParameter(directionParameter, Type::Int)) {
        static const char* const suffixes[] = {"U", "D", "L", "R", "UL", "DL", "UR", "DR"};
        // Asks for the true facing: a left-facing character drawn with mirrored right frames still
        // reports "L", hence 2 and not 3.
        const std::string suffix = GetSpriteDirectionSuffix(true);
        for (int i = 0; i < 8; ++i) {
            if (suffix == suffixes[i])
                animator->SetInteger(directionParameter, i);
        }
    }
}

void Char::PlayStandardClips() {
    // A custom clip holds the character until charState changes; otherwise the standard clips
    // would replace it at once.
    if (charState == CharState::Custom)
        return;
    // Talking shows only at a standstill. A character that talks while moving falls through to the
    // walk or run clip.
    if (isTalking && moveSpeed_ <= 0.0f) {
        PlayClip(talkAnimSprite);
    } else if (moveSpeed_ > 0.0f && (charState == CharState::Move || charState == CharState::Decelerate)) {
        PlayClip(isRunning_ ? runAnimSprite : walkAnimSprite);
    } else {
        PlayClip(idleAnimSprite);
    }
}

// Checks everything before changing state, so a false return leaves both charState and the playing
// clip untouched.
bool Char::PlayCustomClip(const std::string& clip, int layer, float fadeTime, float normalizedTime) {
    Engine::Animator* animator = GetAnimator();
    if (!animator || clip.empty() || !animator->HasState(clip))
        return false;
    charState = CharState::Custom;
    animator->CrossFade(clip, fadeTime, layer, normalizedTime);
    // currentClip_ tracks the base layer alone. A clip on another layer must not alter it, or
    // PlayClip would misjudge what the base layer shows.
    if (layer == 0)
        currentClip_ = clip;
    return true;
}

// Puts back the four base names. The playing clip changes only when PlayClip next sees a different
// name.
void Char::ResetBaseClips() {
    idleAnimSprite = baseIdle_;
    walkAnimSprite = baseWalk_;
    runAnimSprite = baseRun_;
    talkAnimSprite = baseTalk_;
}

// With a follower the order is locked as well, because UpdateRenderers would otherwise overwrite
// it from the map. Without one, a single renderer found in the hierarchy takes the order.
void Char::SetSorting(int order) {
    if (FollowSortingMap* follower = GetFollower()) {
        follower->LockSortingOrder(order);
    } else if (auto* renderer = GetSceneObject().GetComponentInChildren<Engine::Renderer>()) {
        renderer->SetSortingOrder(order);
    }
}

// Same choice as for the order, applied to the sorting layer.
void Char::SetSorting(const std::string& layer) {
    if (FollowSortingMap* follower = GetFollower()) {
        follower->LockSortingLayer(layer);
    } else if (auto* renderer = GetSceneObject().GetComponentInChildren<Engine::Renderer>()) {
        renderer->SetSortingLayerName(layer);
    }
}

// Clearing the lock is enough: the follower's next UpdateRenderers writes the map's values again.
void Char::ReleaseSorting() {
    if (FollowSortingMap* follower = GetFollower())
        follower->lockSorting = false;
}

// --- Head turning --------------------------------------------------------------------------------

namespace {

// Furthest turn to either side of the facing, in degrees.
constexpr float kCharHeadMaxYaw = 90.0f;
constexpr float kCharHeadTolerance = 1.0f;

}  // namespace

// Without isInstant only the target changes, and HeadUpdate eases the yaw towards it. The target
// must be stored first, since WantedHeadYaw reads it.
void Char::SetHeadTurnTarget(Engine::SceneObject* target, bool isInstant) {
    headTarget_ = Engine::Handle<Engine::SceneObject>(target);
    if (isInstant)
        headYaw_ = WantedHeadYaw();
}

// Unless instant, the head eases back, since the wanted yaw without a target is 0.
void Char::ClearHeadTurnTarget(bool isInstant) {
    headTarget_ = {};
    if (isInstant)
        headYaw_ = 0.0f;
}

float Char::WantedHeadYaw() const {
    const Engine::SceneObject* target = headTarget_.Get();
    // A handle that no longer resolves is treated like no target, so the head returns to the
    // front.
    if (!target)
        return 0.0f;
    const Engine::Vector3 to3 = target->GetTransform().GetPosition() - GetTransform().GetPosition();
    const Engine::Vector2 to{to3.x, to3.y};
    // A zero-length vector has no direction, so a target at the character's own position in the
    // plane, or an unset facing, gives 0.
    if (to.SqrMagnitude() <= 0.0f || lookDirection_.SqrMagnitude() <= 0.0f)
        return 0.0f;
    // Signed angle from the facing to the target, positive counter-clockwise (the character's left
    // when it faces away from the viewer).
    const float cross = lookDirection_.x * to.y - lookDirection_.y * to.x;
    // Cross and dot carry the same length factor, so atan2 needs no normalised vectors. Facing (0,
    // -1) with the target towards (1, 0) gives cross 1 and dot 0, which is 90 degrees.
    const float dot = lookDirection_.x * to.x + lookDirection_.y * to.y;
    const float degrees = std::atan2(cross, dot) * (180.0f / 3.14159265358979f);
    // A target 135 degrees round to the left yields 90, so the head stops at its limit instead of
    // turning backwards.
    return std::clamp(degrees, -kCharHeadMaxYaw, kCharHeadMaxYaw);
}

bool Char::IsMovingHead() const {
    return std::fabs(WantedHeadYaw() - headYaw_) > kCharHeadTolerance;
}

void Char::HeadUpdate(float deltaTime) {
    const float wanted = WantedHeadYaw();
    // Closes a share of the gap each frame. With turnSpeed 4 and a step of 0.05 the share is 0.2,
    // so a yaw of 0 moves to 18 and then 32.4 on the way to 90. The cap at 1 stops a long frame
    // from overshooting.
    headYaw_ += (wanted - headYaw_) * std::min(1.0f, deltaTime * turnSpeed);
    // Easing by shares may never land exactly on the target, so the last fraction of a degree is
    // jumped.
    if (std::fabs(wanted - headYaw_) <= kCharHeadTolerance * 0.1f)
        headYaw_ = wanted;
}

// --- Speech side ---------------------------------------------------------------------------------

void Char::SetExpression(int ID) {
    // 99 stands for no expression, and GetExpressionID reports it back. An entry with that ID
    // cannot be selected.
    if (ID == 99) {
        ClearExpression();
        return;
    }
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        if (expressions[i].ID == ID) {
            // Stores the index in the list, not the ID. With duplicate IDs the first entry wins.
            currentExpression_ = static_cast<int>(i);
            return;
        }
    }
    // An unknown ID leaves the current expression in place.
    TavoDebug::LogWarning("Cannot find expression with ID=" + std::to_string(ID) + " on character " +
                              GetSceneObject().GetName(),
                          this);
}

int Char::GetExpressionID() const {
    return currentExpression_ >= 0 ? expressions[static_cast<std::size_t>(currentExpression_)].ID : 99;
}

// Labels match exactly, case included, and -1 means not found. The result 99 is a valid answer
// that clears the expression when passed on.
int Char::GetExpressionID(const std::string& label) const {
    if (label == "None" || label == "none")
        return 99;
    for (const Expression& expression : expressions) {
        if (expression.label == label)
            return expression.ID;
    }
    return -1;
}

// The plain portrait is used when expressions are off, none is set, or the current one has no icon
// of its own.
std::string Char::GetPortrait() const {
    if (useExpressions && currentExpression_ >= 0) {
        const std::string& icon = expressions[static_cast<std::size_t>(currentExpression_)].portraitIcon;
        if (!icon.empty())
            return icon;
    }
    return portraitIcon;
}

// An empty name is allowed: GetName then falls back to the scene object's name.
void Char::SetName(const std::string& newName, int newLineID) {
    speechLabel = newName;
    displayLineID = newLineID;
}

// Goes through the ID, so "None" clears the expression. Unlike the overload taking an ID, an
// unknown label returns false without a warning.
bool Char::SetExpression(const std::string& expressionName) {
    const int id = GetExpressionID(expressionName);
    if (id == -1)
        return false;
    SetExpression(id);
    return true;
}

std::string Char::GetName() const {
    return speechLabel.empty() ? GetSceneObject().GetName() : speechLabel;
}

// --- Saving --------------------------------------------------------------------------------------

void CharacterData::VisitFields(Engine::FieldVisitor& v) {
    // The visitor sees only what is listed here, so a new member of the record needs its own line.
    v.Field("idleAnim", idleAnim);
    v.Field("walkAnim", walkAnim);
    v.Field("talkAnim", talkAnim);
    v.Field("runAnim", runAnim);
    v.Field("walkSpeed", walkSpeed);
    v.Field("runSpeed", runSpeed);
    v.Field("lockDirection", lockDirection);
    v.Field("spriteDirection", spriteDirection);
    v.Field("lockScale", lockScale);
    v.Field("spriteScale", spriteScale);
    v.Field("pathID", pathID);
    v.Field("targetNode", targetNode);
    v.Field("prevNode", prevNode);
    v.Field("pathData", pathData);
    v.Field("isRunning", isRunning);
    v.Field("pathAffectY", pathAffectY);
    v.Field("lastPathID", lastPathID);
    v.Field("lastTargetNode", lastTargetNode);
    v.Field("lastPrevNode", lastPrevNode);
    v.Field("inCustomCharState", inCustomCharState);
    v.Field("speechLabel", speechLabel);
    v.Field("displayLineID", displayLineID);
    v.Field("walkSound", walkSound);
    v.Field("runSound", runSound);
    v.Field("portraitGraphic", portraitGraphic);
}

namespace {

// Returns null without a StateHandler, which callers must allow for.
Paths* CharFindPath(int id) {
    StateHandler* handler = KickStarter::stateHandler();
    return handler ? handler->GetConstantIDManager().GetComponent<Paths>(id, true) : nullptr;
}

// 0 means either no path or a path without a ConstantID; LoadData treats it as nothing to restore.
int CharPathConstantID(const Paths* path) {
    const ConstantID* id = path ? path->GetComponent<ConstantID>() : nullptr;
    return id ? id->constantID : 0;
}

}  // namespace

CharacterData Char::SaveData() const {
    CharacterData data;
    data.idleAnim = idleAnimSprite;
    data.walkAnim = walkAnimSprite;
    data.talkAnim = talkAnimSprite;
    data.runAnim = runAnimSprite;
    data.walkSpeed = walkSpeedScale;
    data.runSpeed = runSpeedScale;
    data.lockDirection = lockDirection;
    data.spriteDirection = spriteDirection;
    data.lockScale = lockScale;
    data.spriteScale = spriteScale;
    // Without an active path these fields keep their defaults, an empty pathData and a pathID of
    // 0, and LoadData starts no movement.
    if (const Paths* path = activePath_.Get()) {
        data.targetNode = targetNode_;
        data.prevNode = prevNode_;
        data.isRunning = isRunning_;
        data.pathAffectY = path->affectY;
        // The character's own path is written out as text, while any other path is named by its
        // constant ID.
        if (path == GetOwnPath()) {
            data.pathData = CreatePathData(*path);
        } else {
            data.pathID = CharPathConstantID(path);
            // An ID of 0 would read back as no path, so the loss is reported at saving time.
            if (data.pathID == 0) {
                TavoDebug::LogWarning("The path " + path->GetSceneObject().GetName() + " of " +
                                          GetSceneObject().GetName() +
                                          " has no ConstantID and cannot be saved.",
                                      this);
            }
        }
    }
    data.lastPathID = CharPathConstantID(lastPath_.Get());
    data.lastTargetNode = lastTargetNode_;
    data.lastPrevNode = lastPrevNode_;
    // Of the states only Custom is recorded; movement is rebuilt from the path fields.
    data.inCustomCharState = charState == CharState::Custom;
    data.speechLabel = speechLabel;
    data.displayLineID = displayLineID;
    data.walkSound = walkSound;
    data.runSound = runSound;
    data.portraitGraphic = portraitIcon;
    return data;
}

void Char::LoadData(const CharacterData& data) {
    idleAnimSprite = data.idleAnim;
    walkAnimSprite = data.walkAnim;
    talkAnimSprite = data.talkAnim;
    runAnimSprite = data.runAnim;
    walkSpeedScale = data.walkSpeed;
    runSpeedScale = data.runSpeed;
    lockDirection = data.lockDirection;
    spriteDirection = data.spriteDirection;
    lockScale = data.lockScale;
    spriteScale = data.spriteScale;
    speechLabel = data.speechLabel;
    displayLineID = data.displayLineID;
    walkSound = data.walkSound;
    runSound = data.runSound;
    portraitIcon = data.portraitGraphic;
    // Halt and ForceIdle come before the path and the custom state are restored, so that what they
    // reset cannot wipe out the loaded values.
    Halt();
    ForceIdle();
    const PathSpeed speed = data.isRunning ? PathSpeed::Run : PathSpeed::Walk;
    // SaveData fills either pathData or pathID, never both, so the order of these branches does
    // not hide a saved path.
    if (!data.pathData.empty() && GetOwnPath()) {
        RestorePathData(*GetOwnPath(), data.pathData);
        // The nodes and affectY are put back before SetPath, so the path is complete when the
        // character starts on it.
        GetOwnPath()->affectY = data.pathAffectY;
        SetPath(GetOwnPath(), speed, data.targetNode, data.prevNode);
    } else if (data.pathID != 0) {
        // If the ID finds no path, the character stays idle where it is.
        if (Paths* path = CharFindPath(data.pathID))
            SetPath(path, speed, data.targetNode, data.prevNode);
    }
    // Restored after SetPath, so the saved last path stands whatever that call does to these
    // fields.
    if (data.lastPathID != 0) {
        lastPath_ = Engine::Handle<Paths>(CharFindPath(data.lastPathID));
        lastTargetNode_ = data.lastTargetNode;
        lastPrevNode_ = data.lastPrevNode;
    }
    // Set last, because the calls above may change charState. From here on PlayStandardClips
    // leaves the clip alone.
    if (data.inCustomCharState)
        charState = CharState::Custom;
}

// Lists the settings of the component. Running state such as flipFrames_, currentClip_ and
// headYaw_ is left out.
void Char::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("animationEngine", animationEngine);
    v.Field("motionControl", motionControl);
    v.Field("speechLabel", speechLabel);
    v.Field("lineID", lineID);
    v.Field("displayLineID", displayLineID);
    v.Field("speechColor", speechColor);
    v.Field("portraitIcon", portraitIcon);
    v.Field("useExpressions", useExpressions);
    v.Field("expressions", expressions);
    v.Field("animCrossfadeSpeed", animCrossfadeSpeed);
    v.Field("turningAngleThreshold", turningAngleThreshold);
    v.Field("spriteChild", spriteChild);
    v.Field("idleAnimSprite", idleAnimSprite);
    v.Field("walkAnimSprite", walkAnimSprite);
    v.Field("runAnimSprite", runAnimSprite);
    v.Field("talkAnimSprite", talkAnimSprite);
    v.Field("lockScale", lockScale);
    v.Field("spriteScale", spriteScale);
    v.Field("lockDirection", lockDirection);
    v.Field("spriteDirection", spriteDirection);
    v.Field("doDirections", doDirections);
    v.Field("crossfadeAnims", crossfadeAnims);
    v.Field("frameFlipping", frameFlipping);
    v.Field("flipCustomAnims", flipCustomAnims);
    v.Field("_spriteDirectionData", _spriteDirectionData);
    v.Field("angleSnapping", angleSnapping);
    v.Field("walkSpeedScale", walkSpeedScale);
    v.Field("runSpeedScale", runSpeedScale);
    v.Field("reverseSpeedFactor", reverseSpeedFactor);
    v.Field("turnSpeed", turnSpeed);
    v.Field("acceleration", acceleration);
    v.Field("deceleration", deceleration);
    v.Field("turnBeforeWalking", turnBeforeWalking);
    v.Field("runDistanceThreshold", runDistanceThreshold);
    v.Field("retroPathfinding", retroPathfinding);
    v.Field("moveSpeedParameter", moveSpeedParameter);
    v.Field("talkParameter", talkParameter);
    v.Field("turnParameter", turnParameter);
    v.Field("directionParameter", directionParameter);
    v.Field("angleParameter", angleParameter);
    v.Field("headYawParameter", headYawParameter);
    v.Field("headLayer", headLayer);
    v.Field("mouthObject", mouthObject);
    v.Field("mouthSprites", mouthSprites);
    v.Field("lipSyncParameter", lipSyncParameter);
    v.Field("walkSound", walkSound);
    v.Field("runSound", runSound);
}

}  // namespace Tavo
