// The object and media Actions: each one's end state when it runs to its end and when its list
// is skipped (one table, the same end state both ways), the object checks' branches, the warnings
// for bad input, and the removed object that a later Action must not touch.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/video/VideoPlayer.h"
#include "tavo/actions/library/media/ActionMovie.h"
#include "tavo/actions/library/media/ActionTimeline.h"
#include "tavo/actions/library/object/ActionEvent.h"
#include "tavo/actions/library/object/ActionInstantiate.h"
#include "tavo/actions/library/object/ActionParent.h"
#include "tavo/actions/library/object/ActionRename.h"
#include "tavo/actions/library/object/ActionSendMessage.h"
#include "tavo/actions/library/object/ActionSpriteFade.h"
#include "tavo/actions/library/object/ActionTeleport.h"
#include "tavo/actions/library/object/ActionTintMap.h"
#include "tavo/actions/library/object/ActionTransform.h"
#include "tavo/actions/library/object/ActionTransformRecord.h"
#include "tavo/actions/library/object/ActionVisible.h"
#include "tavo/actions/library/object/ObjectChecks.h"
#include "tavo/actions/library/object/VisualEffectActions.h"
#include "tavo/display/FollowTintMap.h"
#include "tavo/display/Light2D.h"
#include "tavo/display/LimitVisibility.h"
#include "tavo/display/SpriteFader.h"
#include "tavo/display/Switches.h"
#include "tavo/display/TintMap.h"
#include "tavo/hotspots/Highlight.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/kernel/services/MoveableServices.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/Variables.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Moves its object's position or scale in a straight line over game time.
class MoverDouble final : public Engine::Component, public Tavo::IMoveable {
public:
    // Step carries a timed movement on from the Update pass, so the component has to ask for that
    // pass here.
    MoverDouble() { UsePasses(Engine::FramePass::Update); }
    // Stores the start, target and duration, then lets Step do the moving. The vector is taken as
    // the final value, not as a change: for the By case from x = 1 by 2, it has to arrive as 3.
    // Scale goes to the local scale and other types are written as local position; the method,
    // curve and world flags have no effect.
    void Move(const Vector3& vector, Tavo::MoveMethod, bool, float transitionTime, Tavo::TransformType type,
              bool, const Engine::AnimationCurve&, bool) override {
        type_ = type;
        Engine::Transform& t = GetSceneObject().GetTransform();
        // Starting from the current value lets a second Move take over part way without a jump
        // back.
        from_ = type == Tavo::TransformType::Scale ? t.GetLocalScale() : t.GetLocalPosition();
        to_ = vector;
        start_ = Engine::Time::GameTime();
        duration_ = transitionTime;
        moving_ = true;
        // Stepping at once means that a Move with no duration has landed, and IsMoving is false
        // again, before this call returns.
        Step();
    }
    // Reads the marker's local position, which fits the mover's own local position as long as both
    // stand under the same parent, as they do on the stage.
    void Move(SceneObject& marker, Tavo::MoveMethod method, bool world, float time,
              const Engine::AnimationCurve& curve) override {
        Move(marker.GetTransform().GetLocalPosition(), method, world, time, Tavo::TransformType::Translate,
             false, curve, true);
    }
    // There is one movement at a time, so the answer is the same whichever type is asked about.
    bool IsMoving(Tavo::TransformType) const override { return moving_; }
    // Does nothing: a movement ends by reaching its target or by being replaced with another Move,
    // so a zero-duration Move is the way to jump to the end.
    void EndMovement() override {}
    void Update() override {
        if (moving_)
            Step();
    }

private:
    // Blends from start to target by the share of the duration that has passed. From x = 1 to x =
    // 3 over 1 second, 0.5 seconds in gives w = 0.5 and x = 2.
    void Step() {
        // The first branch keeps a zero duration from being divided by, and min keeps a late frame
        // from overshooting the target.
        const double w =
            duration_ <= 0 ? 1.0 : std::min(1.0, (Engine::Time::GameTime() - start_) / duration_);
        const Vector3 value = from_ + (to_ - from_) * static_cast<float>(w);
        Engine::Transform& t = GetSceneObject().GetTransform();
        if (type_ == Tavo::TransformType::Scale)
            t.SetLocalScale(value);
        else
            t.SetLocalPosition(value);
        // Cleared in the same step that writes the target value, so whoever sees IsMoving turn
        // false also finds the object in place.
        moving_ = w < 1.0;
    }
    Tavo::TransformType type_ = Tavo::TransformType::Translate;
    Vector3 from_, to_;
    double start_ = 0, duration_ = 0;
    bool moving_ = false;
};

// A fresh set of objects for one case, under one root that goes when the case ends.
struct ObjectStage {
    SceneObject* root = nullptr;
    SceneObject* vase = nullptr;    // sprite, SpriteFader, Highlight, Animator
    SceneObject* spot = nullptr;    // a marker at (3, 1, 0)
    SceneObject* shelf = nullptr;   // a parent at (-2, 0, 0)
    SceneObject* lamp = nullptr;    // Light2D + LightSwitch, off
    SceneObject* mover = nullptr;   // MoverDouble, at (1, 0, 0)
    SceneObject* tinted = nullptr;  // FollowTintMap with an explicit map
    SceneObject* map = nullptr;     // TintMap
    SceneObject* screen = nullptr;  // VideoPlayer with a half-second clip
    SceneObject* director = nullptr;
    SceneObject* sign = nullptr;  // Hotspot; Variables with a Vector3 variable 0
    // The stage owns the clip, timeline and material while components on it hold pointers to them,
    // so these must outlive the objects. The destructor's body removes the objects before the
    // members go.
    Engine::VideoClip clip;
    Engine::TimelineAsset timeline;
    Engine::Material glowMaterial;

    // Builds the objects in an order where what is pointed at comes first, such as the map before
    // its follower. Cases refer to them through the stage's pointers.
    ObjectStage() {
        Engine::World& world = Engine::World::Instance();
        root = world.CreateObject("Stage");
        // Parenting each object to the root is what lets the destructor clear the stage with one
        // call.
        auto make = [&](const char* name) { return world.CreateObject(name, nullptr, root); };
        vase = make("Vase");
        vase->AddComponent<Engine::SpriteRenderer>();
        vase->AddComponent<Tavo::SpriteFader>();
        auto* animator = vase->AddComponent<Engine::Animator>();
        // The Animate case finds this parameter by name, so it has to exist beforehand; it starts
        // with its values at zero and false, so a true result comes from the Action.
        animator->parameters.push_back({"Broken", Engine::AnimatorParameterType::Bool, 0, 0, false});
        // The Highlight case does not wait for the fade, so the fade has to be short enough to
        // finish within the frames the test runs.
        vase->AddComponent<Tavo::Highlight>()->fadeTime = 0.2f;
        spot = make("Spot");
        spot->GetTransform().SetLocalPosition({3, 1, 0});
        shelf = make("Shelf");
        shelf->GetTransform().SetLocalPosition({-2, 0, 0});
        lamp = make("Lamp");
        lamp->AddComponent<Tavo::Light2D>();
        lamp->AddComponent<Tavo::LightSwitch>();
        mover = make("Mover");
        mover->GetTransform().SetLocalPosition({1, 0, 0});
        mover->AddComponent<MoverDouble>();
        map = make("Map");
        map->AddComponent<Tavo::TintMap>();
        tinted = make("Tinted");
        tinted->AddComponent<Engine::SpriteRenderer>();
        auto* follower = tinted->AddComponent<Tavo::FollowTintMap>();
        follower->useDefaultTintMap = false;
        follower->tintMap = map;
        // The component was added with its default fields, so the reset comes after both have been
        // changed to point at the stage's own map.
        follower->ResetTintMap();
        screen = make("Screen");
        // Shorter than the one-second transitions of other cases, so the number of frames that
        // covers those covers the clip too.
        clip.duration = 0.5;
        screen->AddComponent<Engine::VideoPlayer>()->clip.Set(&clip);
        // Ownership passes upwards, clip into track and track into timeline. Each part is filled
        // in before its move, since the local pointer is empty afterwards.
        auto track = std::make_unique<Engine::TimelineTrack>();
        // The player-binding case in the bad input test looks the track up by this name.
        track->name = "Main";
        auto timelineClip = std::make_unique<Engine::TimelineClip>();
        timelineClip->duration = 0.5;
        track->clips.push_back(std::move(timelineClip));
        timeline.tracks.push_back(std::move(track));
        director = make("Director");
        director->AddComponent<Engine::TimelineDirector>()->timeline.Set(&timeline);
        sign = make("Sign");
        sign->AddComponent<Tavo::Hotspot>();
        auto* variables = sign->AddComponent<Tavo::Variables>();
        // The Record case writes into this variable and its check reads it back by ID 0. The type
        // has to be Vector3 to hold a position.
        Tavo::GVar vector;
        vector.id = 0;
        vector.type = Tavo::VariableType::Vector3;
        variables->vars.push_back(vector);
    }
    // Removal is immediate, so that the next stage's objects do not share the world with old ones
    // of the same names, and so that the components are gone before the assets they point to.
    ~ObjectStage() { Engine::World::Instance().DestroyImmediate(root); }
    // A copy would destroy the same root a second time, and its components would still point at
    // the first stage's assets.
    ObjectStage(const ObjectStage&) = delete;
    ObjectStage& operator=(const ObjectStage&) = delete;
};

// Returns the concrete type, so a case can set the Action's own fields before the pointer converts
// to the base type on return.
template <class A>
std::shared_ptr<A> Make() {
    return std::make_shared<A>();
}

// Compares axis by axis with a tolerance, because blended and re-parented positions pick up float
// rounding. 2.9995 matches 3, while 3.002 does not.
bool Near(const Vector3& a, const Vector3& b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}

// One row of the end state table: how to build the Action, and what must hold afterwards however
// the list got to its end.
struct EndStateCase {
    const char* name;
    // A factory rather than a ready Action, because a row is used twice and the Action has to
    // refer to the objects of the stage it is given.
    std::function<std::shared_ptr<Tavo::Action>(ObjectStage&)> make;
    std::function<void(ObjectStage&)> check;
};

// A row's check cannot tell a run from a skip, so a new row must describe a state that both reach:
// a full run within the test's frames, and a skip one frame after it is asked for.
std::vector<EndStateCase> EndStateCases() {
    return {
        {"Teleport onto a marker",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionTeleport>();
             a->obToMove.object = s.vase;
             a->teleporter.object = s.spot;
             return a;
         },
         [](ObjectStage& s) {
             EXPECT_TRUE(Near(s.vase->GetTransform().GetPosition(), {3, 1, 0}));
         }},
        {"Transform by a vector over a second",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionTransform>();
             a->linkedProp.object = s.mover;
             // The mover starts at x = 1, so a change by 2 ends at 3; taking the vector as a
             // target would end at 2.
             a->toBy = Tavo::ToBy::By;
             a->newVector = {2, 0, 0};
             a->transitionTime = 1;
             // Holds the list on this Action until the movement is over, so the probe behind it
             // also shows that the wait ends.
             a->willWait = true;
             return a;
         },
         [](ObjectStage& s) {
             EXPECT_TRUE(Near(s.mover->GetTransform().GetLocalPosition(), {3, 0, 0}));
         }},
        {"Transform scale by one from one is two, in local space",
         [](ObjectStage& s) {
             // Scaling by one adds: 1 + 1 = 2 on each axis. Multiplying would leave the scale at 1
             // and fail the check.
             auto a = Make<Tavo::ActionTransform>();
             a->linkedProp.object = s.mover;
             a->transformType = Tavo::TransformType::Scale;
             a->toBy = Tavo::ToBy::By;
             a->newVector = {1, 1, 1};
             // Asks for world space on purpose; the check on the local scale shows that the flag
             // makes no difference to a scale.
             a->inWorldSpace = true;
             return a;
         },
         [](ObjectStage& s) {
             EXPECT_TRUE(Near(s.mover->GetTransform().GetLocalScale(), {2, 2, 2}));
         }},
        {"Record the position into a Vector3 variable",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionTransformRecord>();
             a->obToRead.object = s.spot;
             // Points the Action at the variables on the sign instead of a global or other store,
             // which is where the check looks.
             a->variable.variableLocation = Tavo::VariableLocation::Component;
             a->variable.variables = s.sign->GetComponent<Tavo::Variables>();
             return a;
         },
         [](ObjectStage& s) {
             EXPECT_TRUE(
                 Near(s.sign->GetComponent<Tavo::Variables>()->GetVariable(0)->Vector3Value(), {3, 1, 0}));
         }},
        {"Set parent keeps the world position",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionParent>();
             a->obToAffect.object = s.spot;
             a->parentTransform.object = s.shelf;
             return a;
         },
         [](ObjectStage& s) {
             EXPECT_EQ(s.spot->GetParent(), s.shelf);
             // The shelf stands at x = -2, so keeping the world position means the local x becomes
             // 3 - (-2) = 5. Had the local position been kept, the world x would be 1.
             EXPECT_TRUE(Near(s.spot->GetTransform().GetPosition(), {3, 1, 0}));
         }},
        {"Send TurnOn to a light switch",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionSendMessage>();
             a->linkedObject.object = s.lamp;
             a->messageToSend = Tavo::MessageToSend::TurnOn;
             return a;
         },
         [](ObjectStage& s) { EXPECT_TRUE(s.lamp->GetComponent<Tavo::Light2D>()->IsEnabled()); }},
        {"Call an authored event",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionEvent>();
             // The component and the method are named by text, so renaming either in the light
             // switch breaks this case at run time, not when compiling. The empty last part passes
             // no arguments.
             a->eventToCall.entries.push_back({s.lamp, "LightSwitch", "TurnOn", {}});
             return a;
         },
         [](ObjectStage& s) { EXPECT_TRUE(s.lamp->GetComponent<Tavo::Light2D>()->IsEnabled()); }},
        {"Fade a sprite out over a second",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionSpriteFade>();
             a->spriteFader.object = s.vase;
             a->fadeType = Tavo::FadeType::fadeOut;
             a->fadeSpeed = 1;
             a->willWait = true;
             return a;
         },
         [](ObjectStage& s) {
             EXPECT_FLOAT_EQ(s.vase->GetComponent<Tavo::SpriteFader>()->GetAlpha(), 0.0f);
             // Alpha 0 alone would not show that the fader has stopped working on the sprite, so
             // the flag is checked as well, above all for the skip.
             EXPECT_FALSE(s.vase->GetComponent<Tavo::SpriteFader>()->isFading);
         }},
        {"Tint intensity to 0.25 over a second",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionTintMap>();
             a->followTintMap.object = s.tinted;
             a->tintMapMethod = Tavo::TintMapMethod::ChangeIntensity;
             a->newIntensity = 0.25f;
             a->timeToChange = 1;
             a->willWait = true;
             return a;
         },
         [](ObjectStage& s) {
             EXPECT_FLOAT_EQ(s.tinted->GetComponent<Tavo::FollowTintMap>()->intensity, 0.25f);
         }},
        {"Highlight on",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionHighlight>();
             a->highlightObject.object = s.vase;
             return a;
         },
         [](ObjectStage& s) {
             const auto* highlight = s.vase->GetComponent<Tavo::Highlight>();
             // Compared with the component's own maximum, so the case still holds if that default
             // changes.
             EXPECT_FLOAT_EQ(highlight->highlight, highlight->maxHighlight);
         }},
        {"Change material",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionChangeMaterial>();
             a->obToAffect.object = s.vase;
             a->newMaterial.Set(&s.glowMaterial);
             return a;
         },
         [](ObjectStage& s) {
             // Compares addresses: the renderer has to hold this very material, not an equal one.
             EXPECT_EQ(s.vase->GetComponent<Engine::SpriteRenderer>()->GetSharedMaterial(), &s.glowMaterial);
         }},
        {"Animate: set a parameter",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionAnim>();
             a->animator.object = s.vase;
             a->method = Tavo::AnimMethod::SetParameter;
             a->parameterName = "Broken";
             a->parameterKind = Tavo::AnimParameterKind::Bool;
             // Parameter values are given as numbers, with 1 standing for true in a Bool
             // parameter.
             a->parameterValue = 1;
             return a;
         },
         [](ObjectStage& s) { EXPECT_TRUE(s.vase->GetComponent<Engine::Animator>()->GetBool("Broken")); }},
        {"Blend a shape weight to half over a second",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionBlendShape>();
             a->obToAffect.object = s.vase;
             a->shapeKey = "_Crack";
             // The Action takes a weight out of 100 and the material gets a fraction: 50 becomes
             // 0.5.
             a->shapeValue = 50;
             // No wait is set here, so the list moves on at once, and the run half depends on its
             // remaining frames to finish the one-second blend.
             a->fadeTime = 1;
             return a;
         },
         [](ObjectStage& s) {
             EXPECT_FLOAT_EQ(
                 s.vase->GetComponent<Engine::SpriteRenderer>()->GetMaterial()->GetFloat("_Crack"), 0.5f);
         }},
        {"Hide an object",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionVisible>();
             // This field takes the object directly, unlike the other Actions' references with an
             // object member.
             a->obToAffect = s.vase;
             a->visState = Tavo::VisState::Invisible;
             return a;
         },
         [](ObjectStage& s) { EXPECT_FALSE(s.vase->GetComponent<Engine::SpriteRenderer>()->IsEnabled()); }},
        {"Rename a hotspot",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionRename>();
             a->target.hotspot = s.sign->GetComponent<Tavo::Hotspot>();
             a->newName = "Broken sign";
             return a;
         },
         [](ObjectStage& s) { EXPECT_EQ(s.sign->GetComponent<Tavo::Hotspot>()->GetName(0), "Broken sign"); }},
        {"Play a movie clip and wait for it",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionMovie>();
             a->videoPlayer.object = s.screen;
             // The list passes this Action once the clip is over, so the player is expected to be
             // stopped by the time the probe writes.
             a->willWait = true;
             return a;
         },
         [](ObjectStage& s) { EXPECT_FALSE(s.screen->GetComponent<Engine::VideoPlayer>()->IsPlaying()); }},
        {"Play a timeline and wait for it",
         [](ObjectStage& s) {
             auto a = Make<Tavo::ActionTimeline>();
             a->director.object = s.director;
             // Waits out the half-second clip on the stage's timeline; a skip has to leave the
             // director stopped in the same way.
             a->willWait = true;
             return a;
         },
         [](ObjectStage& s) {
             const auto* director = s.director->GetComponent<Engine::TimelineDirector>();
             EXPECT_FALSE(director->IsPlaying());
         }},
    };
}

class ObjectActionsTest : public ActionsFixture {};

// Puts each row through a list twice, first played out and then cut short, and applies the same
// check. The journal shows how the list got past the Action: a probe that is reached writes
// "after", a skipped one "after!".
TEST_F(ObjectActionsTest, EachActionReachesTheSameEndStateWhenRunAndWhenSkipped) {
    for (const EndStateCase& c : EndStateCases()) {
        for (const bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (skip ? " (skipped)" : " (run)"));
            // Built inside the inner loop, so the skipped half cannot pass on a state left over
            // from the run half.
            ObjectStage stage;
            // The skip starts behind a wait, so the Action's own Skip gives the end state.
            Tavo::ActionSequence actions;
            // Five seconds is far longer than the single frame before the skip, so the Action
            // under test has not started by then.
            if (skip)
                actions.push_back(Wait(5.0f));
            actions.push_back(c.make(stage));
            actions.push_back(Probe("after"));
            Journal().clear();
            auto& list = MakeList("EndState", std::move(actions));
            list.Interact();
            if (skip) {
                // The first frame lets the list settle into its wait, and the one after
                // EndCutscene gives components time to act on what Skip told them.
                Frame();
                Manager().EndCutscene();
                Frame();
            } else {
                // Has to cover the longest row, a one-second transition; a slower row would need
                // more frames here.
                RunFrames(150);
            }
            EXPECT_EQ(Journal(), (std::vector<std::string>{skip ? "after!" : "after"}));
            c.check(stage);
            // The list's object is removed on its own, while the stage its Action refers to still
            // stands.
            Engine::World::Instance().DestroyImmediate(&list.GetSceneObject());
        }
    }
}

// A By change has to be measured from where the move began. Skipped halfway, at x = 2, adding 2
// again would give 4, while the right end is 1 + 2 = 3.
TEST_F(ObjectActionsTest, SkippingATransformByPartWayThroughDoesNotAddTheChangeTwice) {
    ObjectStage stage;
    auto transform = Make<Tavo::ActionTransform>();
    transform->linkedProp.object = stage.mover;
    transform->toBy = Tavo::ToBy::By;
    transform->newVector = {2, 0, 0};
    transform->transitionTime = 1;
    transform->willWait = true;
    auto& list = MakeList("Move", {transform});
    list.Interact();
    // Few enough frames that the one-second move is still under way when the skip comes; otherwise
    // the test would only see a finished move.
    RunFrames(30);
    Manager().EndCutscene();
    Frame();
    EXPECT_TRUE(Near(stage.mover->GetTransform().GetLocalPosition(), {3, 0, 0}));
}

TEST_F(ObjectActionsTest, ChecksTakeTheirBranchByTheObjectsState) {
    ObjectStage stage;
    // The tag rows below match against "Cat", by its full name and by its ending.
    stage.vase->SetTag("Cat");
    stage.shelf->SetActive(false);
    struct Case {
        const char* name;
        // Called in the loop and not while the table is built, so a row may change the stage just
        // before its own check.
        std::function<std::shared_ptr<Tavo::ActionCheck>()> make;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"visible sprite",
         [&] {
             auto a = Make<Tavo::ActionVisibleCheck>();
             a->target.object = stage.vase;
             return a;
         },
         true},
        {"sprite faded to 0",
         [&] {
             // The vase stays invisible from here on, so the visible row has to come earlier. The
             // later rows that use the vase look at its tag alone.
             stage.vase->GetComponent<Tavo::SpriteFader>()->SetAlpha(0);
             auto a = Make<Tavo::ActionVisibleCheck>();
             a->target.object = stage.vase;
             return a;
         },
         false},
        {"present and active",
         [&] {
             auto a = Make<Tavo::ActionObjectCheck>();
             a->target.object = stage.spot;
             return a;
         },
         true},
        {"inactive",
         [&] {
             auto a = Make<Tavo::ActionObjectCheck>();
             a->target.object = stage.shelf;
             return a;
         },
         false},
        {"tag in a list",
         [&] {
             auto a = Make<Tavo::ActionTagCheck>();
             a->target.object = stage.vase;
             // The semicolon separates the tags, and one match is enough: "Player" fails, "Cat"
             // passes.
             a->tags = "Player;Cat";
             return a;
         },
         true},
        {"tag by its end",
         [&] {
             auto a = Make<Tavo::ActionTagCheck>();
             a->target.object = stage.vase;
             // "Cat" ends in "at", so this passes by the ending; compared as a whole tag it would
             // fail.
             a->tags = "at";
             a->tagCheckMethod = Tavo::TagCheckMethod::EndsWith;
             return a;
         },
         true},
        {"tag not matched",
         [&] {
             auto a = Make<Tavo::ActionTagCheck>();
             a->target.object = stage.vase;
             a->tags = "Player";
             return a;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        auto check = c.make();
        check->resultActionFail = Tavo::ResultAction::Continue;
        // Targets are positions in the list below: 0 is the check, 1 the "true" probe and 2 the
        // "false" probe. Reordering the list means changing these numbers.
        check->skipActionTrue = 1;
        check->resultActionTrue = Tavo::ResultAction::Skip;
        check->skipActionFail = 2;
        check->resultActionFail = Tavo::ResultAction::Skip;
        // The "true" probe stops the list, as it would otherwise run on into the "false" probe and
        // leave two entries in the journal.
        auto& list =
            MakeList("Check", {check, WithEnd(Probe("true"), Tavo::ResultAction::Stop), Probe("false")});
        list.Interact();
        Frame();
        EXPECT_EQ(Journal(), (std::vector<std::string>{c.expected ? "true" : "false"}));
        Engine::World::Instance().DestroyImmediate(&list.GetSceneObject());
    }
}

// Each row gives an Action something it cannot use, then looks for the warning and for whether the
// probe behind it ran. A plain Action has to let the list continue, while a check may stop it.
TEST_F(ObjectActionsTest, BadInputIsReportedAndPlainActionsLetTheListGoOn) {
    ObjectStage stage;
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Tavo::Action>()> make;
        const char* warning;
        bool listGoesOn;
    };
    const std::vector<Case> cases = {
        {"missing template",
         [] {
             auto a = Make<Tavo::ActionInstantiate>();
             a->templateName = "Templates/Nothing";
             return a;
         },
         "no template named 'Templates/Nothing' exists", true},
        {"message without an object", [] { return Make<Tavo::ActionSendMessage>(); },
         "Cannot send message - no receiving object set!", true},
        {"message nobody receives",
         [&] {
             // The message is left at its default, which the expected warning names as TurnOn; the
             // spot has no component to take it.
             auto a = Make<Tavo::ActionSendMessage>();
             a->linkedObject.object = stage.spot;
             return a;
         },
         "No component of Spot receives the message 'TurnOn'", true},
        {"movie on an object without a player",
         [&] {
             auto a = Make<Tavo::ActionMovie>();
             a->videoPlayer.object = stage.spot;
             return a;
         },
         "Cannot play video - no Video Player found!", true},
        {"waiting for a looping movie",
         [&] {
             // Stays set on the shared stage, which is harmless to the rows below, as none of them
             // uses the screen.
             stage.screen->GetComponent<Engine::VideoPlayer>()->isLooping = true;
             auto a = Make<Tavo::ActionMovie>();
             a->videoPlayer.object = stage.screen;
             // A looping clip has no end to wait for, so the Action has to warn and move on
             // instead of holding the list.
             a->willWait = true;
             return a;
         },
         "Cannot wait for Screen to finish because it is looping!", true},
        {"timeline on an object without a director",
         [&] {
             auto a = Make<Tavo::ActionTimeline>();
             a->director.object = stage.vase;
             return a;
         },
         "Cannot control a timeline - no Timeline director found!", true},
        {"tint map without an alternative",
         [&] {
             auto a = Make<Tavo::ActionTintMap>();
             a->followTintMap.object = stage.tinted;
             return a;
         },
         "Could not change Tinted - no alternative provided!", true},
        {"timeline track bound to a player that is not there",
         [&] {
             auto a = Make<Tavo::ActionTimeline>();
             a->director.object = stage.director;
             // The name matches the stage's track, so the lookup succeeds and it is the absent
             // Player that raises the warning.
             a->newBindings.push_back({"Main", nullptr, true});
             return a;
         },
         "Cannot bind timeline track to Player, because no Player was found!", true},
        {"the player's tint without a follower",
         [] {
             auto a = Make<Tavo::ActionTintMap>();
             a->isPlayer = true;
             return a;
         },
         "Could not find a FollowTintMap component on the Player - be sure to place one on the sprite child.",
         true},
        {"transform without a moveable component",
         [&] {
             auto a = Make<Tavo::ActionTransform>();
             a->linkedProp.object = stage.vase;
             return a;
         },
         "Cannot transform Vase - it has no Moveable component.", true},
        {"tag the project does not define",
         [&] {
             auto a = Make<Tavo::ActionTagCheck>();
             a->target.object = stage.vase;
             a->tags = "Dog";
             // The check fails on an unknown tag, and Continue on that side is what lets the list
             // reach the probe.
             a->resultActionFail = Tavo::ResultAction::Continue;
             return a;
         },
         "No 'Dog' tag exists - please define one in the Tags Manager.", true},
        {"visibility of an object without a renderer",
         [&] {
             auto a = Make<Tavo::ActionVisibleCheck>();
             a->target.object = stage.spot;
             // With Continue on the failing side, an answer of "not visible" would reach the
             // probe. The row expects no entry, so a missing renderer must stop the list and not
             // count as invisible.
             a->resultActionFail = Tavo::ResultAction::Continue;
             return a;
         },
         "Cannot check visibility of Spot as it has no renderer component", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A log for each row, so a warning from an earlier row cannot satisfy this one.
        InfoLog log;
        Journal().clear();
        auto& list = MakeList("Bad", {c.make(), Probe("next")});
        list.Interact();
        Frame();
        EXPECT_TRUE(log.Contains(c.warning));
        EXPECT_EQ(Journal().size(), c.listGoesOn ? 1u : 0u);
        // Ends a list that is still running before its object goes. It comes after the journal
        // check, because a skipped probe writes an entry too.
        Manager().EndCutscene();
        Engine::World::Instance().DestroyImmediate(&list.GetSceneObject());
    }
}

// Follows one crate from being added, through removal, to being used as a replacement. The order
// matters: the template can be added again at the end because the first crate has gone by then.
TEST_F(ObjectActionsTest, AddedObjectsAreNotAddedTwiceAndARemovedOneIsNotTouchedAgain) {
    InfoLog log;
    auto add = [] {
        auto a = Make<Tavo::ActionInstantiate>();
        a->templateName = "Templates/Crate";
        return a;
    };
    // Kept by name so that the test can ask it later which object it spawned.
    auto first = add();
    // Both Actions name the same template, so the second one finds the first one's crate in the
    // scene and has to warn instead of adding another.
    auto& adding = MakeList("Adding", {first, add()});
    adding.Interact();
    Frame();
    // An assertion and not an expectation, since the next line would follow a null pointer.
    ASSERT_NE(first->Spawned(), nullptr);
    EXPECT_TRUE(Near(first->Spawned()->GetTransform().GetPosition(), {1, 2, 0}));
    EXPECT_TRUE(log.Contains("Crate won't be instantiated, as it is already present in the scene."));

    // Remove the crate, wait past the end of the frame, then teleport it: the list holds a handle
    // that now reads as gone, so the teleport reports a missing object.
    ObjectStage stage;
    SceneObject* crate = first->Spawned();
    auto remove = Make<Tavo::ActionInstantiate>();
    remove->invAction = Tavo::InstantiateAction::Remove;
    // The references are set while the crate is alive. From its removal on they have to read as
    // null, so the raw crate pointer must not be used after the list runs.
    remove->gameObject.object = crate;
    auto teleport = Make<Tavo::ActionTeleport>();
    teleport->obToMove.object = crate;
    teleport->teleporter.object = stage.spot;
    // The wait puts the teleport in a later frame than the removal, and the final probe shows that
    // the failed teleport does not hold up the list.
    auto& removing = MakeList("Removing", {remove, Wait(0.1f), teleport, Probe("done")});
    removing.Interact();
    RunFrames(12);
    EXPECT_EQ(Engine::World::Instance().FindObject("Crate"), nullptr);
    // The Action that added the crate must notice the removal as well, though another Action did
    // it.
    EXPECT_EQ(first->Spawned(), nullptr);
    EXPECT_TRUE(log.Contains("Cannot teleport - no object to move set!"));
    EXPECT_EQ(Journal().back(), "done");

    // Replacing puts the template's object where the old one stood, and the old one goes.
    auto replace = Make<Tavo::ActionInstantiate>();
    replace->invAction = Tavo::InstantiateAction::Replace;
    replace->templateName = "Templates/Crate";
    // The spot stands at (3, 1, 0) and the template's own position is (1, 2, 0), so the last check
    // can tell which of the two the new crate took.
    replace->gameObject.object = stage.spot;
    auto& replacing = MakeList("Replacing", {replace});
    replacing.Interact();
    // Removal finishes at the end of a frame, so the old object may still be found right after
    // Interact.
    RunFrames(2);
    // From here stage.spot points to an object that is gone. The stage's destructor is unaffected,
    // as it goes through the root.
    EXPECT_EQ(Engine::World::Instance().FindObject("Spot"), nullptr);
    ASSERT_NE(replace->Spawned(), nullptr);
    EXPECT_TRUE(Near(replace->Spawned()->GetTransform().GetPosition(), {3, 1, 0}));
}

}  // namespace
}  // namespace TavoTest
