#pragma once
// NPC: a character that is not the player. It walks the paths given to it (an authored path set in
// "startPath" is started when the scene starts) and otherwise behaves as Char.
//
// Following (FollowAssign, "NPC follow"): every updateFrequency seconds the NPC looks at its
// target; further than followDistance it walks (through the navigation engine) to a point beside
// it, running when further than followDistanceMax; within followDistance it stops and, with
// faceWhenIdle, turns to the target. With randomDirection the point beside the target is a random
// one around it instead of the nearest. A target that is destroyed ends the following with a
// warning; StopFollowing ends it quietly.
//
// Fields: those of Char, and "startPath" (object with a Paths component, none by default).

#include "tavo/characters/Char.h"

namespace Tavo {

class NPC final : public Char {
public:
    Engine::Handle<Engine::SceneObject> startPath;

    struct FollowSettings {
        float updateFrequency = 2.0f;
        float followDistance = 1.0f;
        float followDistanceMax = 15.0f;
        bool faceWhenIdle = false;
        bool randomDirection = false;
    };

    // Starts following `target` (a character's object); followingPlayer marks it as the player.
    void FollowAssign(Char* target, bool followingPlayer, const FollowSettings& settings);
    void StopFollowing();
    bool IsFollowing() const { return following_; }
    // The followed character; nullptr when none (or it has gone).
    Char* GetFollowTarget() const { return followTarget_.Get(); }
    bool IsFollowingPlayer() const { return following_ && followingPlayer_; }

    void Start() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void BeforeStep(float deltaTime) override;

private:
    void FollowUpdate(float deltaTime);

    Engine::Handle<Char> followTarget_;
    bool following_ = false;
    bool followingPlayer_ = false;
    FollowSettings follow_;
    float followTimer_ = 0.0f;
};

}  // namespace Tavo
