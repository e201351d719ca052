// How draggables are handled beyond their tracks: gravity and landing, zooming a held object, the
// grab icon, a straight track that must be screwed, and a hinge pushed at its front.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/log/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "tavo/interaction/CursorManager.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/moveables/DragBody.h"
#include "tavo/moveables/DragTrack_Hinge.h"
#include "tavo/moveables/DragTrack_Straight.h"
#include "tavo/moveables/Moveable_Drag.h"
#include "tavo/moveables/Moveable_PickUp.h"
#include "tests/tavo/moveables/MoveablesTestSupport.h"

namespace TavoTest {
namespace {

// Drives draggables in two ways: by touch events queued on the runtime, which test the whole path
// from finger to object, and by direct calls to Grab, ApplyDragForce, ChargeThrow or Zoom, which
// test one behaviour alone. After either, frames are run where physics or drawing must catch up,
// and positions, scales or drawn quads are read back. World and screen points match at 100 pixels
// per unit, with the origin at (640, 360).
class DragHandlingTest : public MoveablesFixture {
protected:
    // A pick-up of radius 0.4 at `position`, falling with gravity when `useGravity`.
    Tavo::Moveable_PickUp* MakeBox(const char* name, Engine::Vector3 position, bool useGravity) {
        Engine::SceneObject* object =
            Engine::World::Instance().CreateObject(name, Engine::World::Instance().GetActiveScene());
        object->GetTransform().SetPosition(position);
        object->SetLayer(8);  // "Hotspot"
        // The collider and the body are added before the pick-up, so both are already on the
        // object when it arrives.
        object->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.4f);
        object->AddComponent<Tavo::DragBody>()->useGravity = useGravity;
        return object->AddComponent<Tavo::Moveable_PickUp>();
    }
    static float HeightOf(const Engine::Component* component) {
        return component->GetSceneObject().GetTransform().GetPosition().y;
    }
    // Sends one event and then runs frames, so a press and its release can never fall into the
    // same frame.
    void Touch(const Engine::InputEvent& event, int frames) {
        GetRuntime().QueueInput(std::vector<Engine::InputEvent>{event});
        RunFrames(frames);
    }
};

// A second box without gravity over the same floor shows that only useGravity makes the
// difference.
TEST_F(DragHandlingTest, AFallingPickUpHangsWhileHeldAndLandsOnTheGroundOnceLetGo) {
    Engine::SceneObject* floor =
        Engine::World::Instance().CreateObject("Floor", Engine::World::Instance().GetActiveScene());
    floor->GetTransform().SetPosition({0, -2, 0});
    floor->AddComponent<Engine::BoxCollider2D>()->SetSize({8, 0.4f});  // its top at y = -1.8
    Tavo::Moveable_PickUp* falling = MakeBox("Falling", {0, 1, 0}, true);
    Tavo::Moveable_PickUp* floating = MakeBox("Floating", {3, 1, 0}, false);
    RunFrames(2);

    // y = 455 is world height 0.95, well inside the box of radius 0.4 that has only just begun to
    // fall from 1.
    Touch(Engine::InputEvents::TouchDown{0, {640, 455}}, 3);
    ASSERT_TRUE(falling->isHeld);
    // Read after the grab, because the box falls a little before the finger takes hold.
    const float heldAt = HeightOf(falling);
    RunFrames(60);
    EXPECT_NEAR(HeightOf(falling), heldAt, 1e-4f);  // held up: not falling

    Touch(Engine::InputEvents::TouchUp{0, {640, 455}}, 30);
    EXPECT_LT(HeightOf(falling), heldAt - 0.5f);  // falling
    RunFrames(120);
    // The floor's top at -1.8 plus the radius of 0.4 gives a resting height of -1.4.
    EXPECT_NEAR(HeightOf(falling), -1.4f, 0.02f);  // resting on the floor, not sunk into it
    EXPECT_NEAR(HeightOf(floating), 1.0f, 1e-4f);
}

TEST_F(DragHandlingTest, AChargedThrowDrawsThePickUpBackThenThrowsItAndItIsDroppedOnce) {
    int drops = 0;
    // The handler refers to the local counter, so it has to be unsubscribed before the test
    // returns. The fixture's address serves as the key for both calls.
    Tavo::EventManager::OnDropMoveable.Subscribe(Tavo::SubscriberKey(this),
                                                 [&drops](Tavo::DragBase*) { ++drops; });
    Tavo::Moveable_PickUp* ball = MakeBox("Ball", {0, 0, 0}, false);
    ball->allowThrow = true;
    RunFrames(2);
    Touch(Engine::InputEvents::TouchDown{0, {640, 360}}, 3);
    ASSERT_TRUE(ball->isHeld);
    const float heldAt = HeightOf(ball);

    ball->ChargeThrow(0.25f);  // half of chargeTime
    // The charge is the time held divided by chargeTime: 0.25 of 0.5 seconds gives 0.5, and the
    // ball is drawn back by half of the full 0.6, which is 0.3.
    EXPECT_NEAR(ball->throwCharge, 0.5f, 1e-5f);
    EXPECT_NEAR(HeightOf(ball), heldAt - 0.3f, 1e-4f);  // drawn back against the throw (up)
    ball->ChargeThrow(1.0f);
    // The total of 1.25 seconds is more than chargeTime, so the charge stops at 1 and the pull at
    // 0.6.
    EXPECT_NEAR(ball->throwCharge, 1.0f, 1e-5f);
    EXPECT_NEAR(HeightOf(ball), heldAt - 0.6f, 1e-4f);
    RunFrames(1);  // "ThrowMoveable" is not held down: the charged ball is thrown
    EXPECT_FALSE(ball->isHeld);
    EXPECT_FALSE(ball->isChargingThrow);
    EXPECT_EQ(drops, 1);
    RunFrames(10);
    EXPECT_GT(HeightOf(ball), heldAt + 0.5f);  // flying up the screen
    // The finger has been down since the grab, so this release comes after the ball has already
    // gone.
    Touch(Engine::InputEvents::TouchUp{0, {640, 360}}, 2);
    EXPECT_EQ(drops, 1);  // the finger lifting later drops nothing more
    Tavo::EventManager::OnDropMoveable.Unsubscribe(Tavo::SubscriberKey(this));
}

// Grabs by direct call for the turning part, then by touch for the tearing part, where the
// distance between finger and box matters.
TEST_F(DragHandlingTest, APickUpTurnsInRotationModeAndBreaksFreeOfAFingerTooFast) {
    Tavo::Moveable_PickUp* box = MakeBox("Box", {0, 0, 0}, false);
    RunFrames(2);
    box->Grab({0, 0, 0});
    box->SetRotationMode(true);
    EXPECT_FALSE(box->inRotationMode);  // rotation not allowed
    box->allowRotation = true;
    box->SetRotationMode(true);
    ASSERT_TRUE(box->inRotationMode);
    // Kept to show that a drag in rotation mode turns the box without moving it.
    const float x = box->GetSceneObject().GetTransform().GetPosition().x;
    for (int i = 0; i < 5; ++i)
        box->ApplyDragForce({400, 0, 0}, {700, 360}, 10.0f);
    RunFrames(10);
    // An upright box has an up vector of (0, 1); turning clockwise tips it towards positive x.
    EXPECT_GT(box->GetSceneObject().GetTransform().GetUp().x, 0.05f);             // turned clockwise
    EXPECT_NEAR(box->GetSceneObject().GetTransform().GetPosition().x, x, 1e-4f);  // not carried
    // Ends the direct grab, so that the touch below starts a new one.
    box->LetGo(true);

    // A gentle drag carries it; a flick far past breakForce tears it from the finger.
    Touch(Engine::InputEvents::TouchDown{0, {640, 360}}, 3);
    ASSERT_TRUE(box->isHeld);
    Touch(Engine::InputEvents::TouchMove{0, {650, 360}}, 1);
    EXPECT_TRUE(box->isHeld);
    // The finger jumps 200 pixels, or 2 units, in one event, against 10 pixels in the gentle drag
    // before.
    Touch(Engine::InputEvents::TouchMove{0, {850, 360}}, 2);
    EXPECT_FALSE(box->isHeld);
    Touch(Engine::InputEvents::TouchUp{0, {850, 360}}, 2);
    EXPECT_FALSE(box->isHeld);
}

// The knob has no track, so its scale changes through zooming alone.
TEST_F(DragHandlingTest, ZoomingAHeldObjectScalesItWithinItsRange) {
    Tavo::Moveable_Drag* knob = MakeDraggable("Knob", nullptr);
    knob->dragMode = Tavo::DragMode::RotateOnly;
    knob->allowZooming = true;
    RunFrames(2);
    const Engine::Transform& t = knob->GetSceneObject().GetTransform();
    knob->Zoom(1.0f, 1.0f);
    EXPECT_NEAR(t.GetLocalScale().x, 1.0f, 1e-5f);  // not held: nothing

    knob->Grab({0.3f, 0, 0});
    struct ZoomStep {
        float input;
        float seconds;
        float zoom;
    };
    // Each step starts from the last zoom and adds input times seconds: 1 + 1 * 0.5 = 1.5; 1.5 +
    // 10 is held at the maximum of 3; 3 - 0.5 * 2 = 2; 2 - 9 is held at the minimum of 1.
    for (const ZoomStep step :
         {ZoomStep{1, 0.5f, 1.5f}, ZoomStep{10, 1, 3}, ZoomStep{-0.5f, 2, 2}, ZoomStep{-9, 1, 1}}) {
        knob->Zoom(step.input, step.seconds);
        EXPECT_NEAR(knob->zoom, step.zoom, 1e-5f);
        EXPECT_NEAR(t.GetLocalScale().x, step.zoom, 1e-5f);
        EXPECT_NEAR(t.GetLocalScale().y, step.zoom, 1e-5f);
    }

    // With a minimum of 0 the zoom is refused and stays at 1. Two calls are made to show that the
    // warning is logged once, not on each call.
    knob->minZoom = 0.0f;
    knob->Zoom(1.0f, 1.0f);
    knob->Zoom(1.0f, 1.0f);
    EXPECT_NEAR(knob->zoom, 1.0f, 1e-5f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "zoom of Knob cannot change"), 1);
}

TEST_F(DragHandlingTest, TheGrabIconIsDrawnOverAnObjectThatCanBeGrabbed) {
    auto* cursors = Tavo::KickStarter::cursorManager<Tavo::CursorManager>();
    ASSERT_NE(cursors, nullptr);
    auto picture = std::make_unique<Engine::Texture>(32, 32, Engine::Color::White());
    Tavo::CursorIcon icon;
    icon.id = 4;
    // The icon only borrows the texture. It is therefore taken out of the manager at the end,
    // before picture is destroyed.
    icon.texture = picture.get();
    cursors->cursorIcons.push_back(icon);

    Tavo::Moveable_Drag* knob = MakeDraggable("Knob", nullptr);
    knob->GetSceneObject().GetTransform().SetPosition({1, 0, 0});
    knob->dragMode = Tavo::DragMode::MoveAlongPlane;
    knob->showIcon = true;
    knob->iconID = 4;
    RunFrames(2);
    // Picks the quads of the overlay that use this very texture, so other overlay drawing does not
    // count.
    const auto iconQuads = [&] {
        std::vector<Engine::DrawQuad> quads;
        for (const Engine::DrawItem* item : GetRuntime().Render().GetDrawList().OverlayInDrawOrder()) {
            const auto* quad = std::get_if<Engine::DrawQuad>(&item->shape);
            if (quad && quad->texture == picture.get())
                quads.push_back(*quad);
        }
        return quads;
    };
    const std::vector<Engine::DrawQuad> shown = iconQuads();
    ASSERT_EQ(shown.size(), 1u);
    float x = 0, y = 0;
    // Adding a quarter of each corner gives the centre of the quad. The object at x = 1 should be
    // at 640 + 100 = 740 pixels.
    for (const Engine::Vector2& corner : shown[0].corners) {
        x += corner.x / 4;
        y += corner.y / 4;
    }
    EXPECT_NEAR(x, 740.0f, 0.5f);  // centred on the object
    EXPECT_NEAR(y, 360.0f, 0.5f);

    knob->TurnOff();
    RunFrames(1);
    EXPECT_TRUE(iconQuads().empty());
    // Turned on again so that only the unknown icon ID can explain the empty result.
    knob->TurnOn();
    knob->iconID = 7;  // no such icon
    RunFrames(1);
    EXPECT_TRUE(iconQuads().empty());
    cursors->cursorIcons.pop_back();
}

// The track runs up the screen, so a push in y goes along it and a push in x goes across it.
TEST_F(DragHandlingTest, AScrewTrackThatMustBeScrewedMovesOnlyByAStrokeAcrossIt) {
    struct ScrewCase {
        bool mustScrew;
        Engine::Vector3 push;
        bool moves;
    };
    // The first row shows that the upward push does move a knob that need not be screwed, so the
    // second row fails to move because of dragMustScrew and not for lack of force.
    const ScrewCase cases[] = {
        {false, {0, 400, 0}, true}, {true, {0, 400, 0}, false}, {true, {400, 0, 0}, true}};
    for (const ScrewCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "must screw " << c.mustScrew << ", push x " << c.push.x);
        auto* track = Make<Tavo::DragTrack_Straight>("Track", {0, -1, 0});
        track->maxDistance = 1.5f;
        track->rotationType = Tavo::DragRotationType::Screw;
        track->dragMustScrew = c.mustScrew;
        Tavo::Moveable_Drag* knob = MakeDraggable("Knob", track);
        RunFrames(2);
        knob->Grab({0.2f, -1, 0});
        // The push is applied at the pixel of the grab point: (0.2, -1) is (640 + 20, 360 - 100).
        for (int i = 0; i < 5; ++i)
            knob->ApplyDragForce(c.push, {660, 260}, 10.0f);
        RunFrames(20);
        EXPECT_EQ(knob->trackValue > 0.01f, c.moves) << knob->trackValue;
        // Both objects are removed before the next row, which builds its own at the same place.
        // The knob goes first, as it is attached to the track.
        Engine::World::Instance().DestroyImmediate(&knob->GetSceneObject());
        Engine::World::Instance().DestroyImmediate(&track->GetSceneObject());
    }
}

// Both passes use the same grab and push, so alignDragToFront is the only thing that can change
// the outcome.
TEST_F(DragHandlingTest, AHingeAlignedToItsFrontIsPushedThereWhereverItWasGrabbed) {
    // Grabbed on its left and pushed up: that turns it clockwise, unless the push counts at its
    // front (straight up), where an upward push is along the lever and turns nothing.
    for (const bool alignToFront : {false, true}) {
        SCOPED_TRACE(alignToFront ? "aligned to the front" : "at the grab point");
        auto* hinge = Make<Tavo::DragTrack_Hinge>("Hinge", {0, 0, 0});
        hinge->maxAngle = 270.0f;
        hinge->radius = 1.0f;
        hinge->alignDragToFront = alignToFront;
        Tavo::Moveable_Drag* dial = MakeDraggable("Dial", hinge, 1.2f);
        RunFrames(2);
        // A point 0.8 to the left of the hinge, which is pixel 640 - 80 = 560 in the pushes below.
        dial->Grab({-0.8f, 0, 0});
        for (int i = 0; i < 5; ++i)
            dial->ApplyDragForce({0, 400, 0}, {560, 360}, 10.0f);
        RunFrames(20);
        // Clockwise raises trackValue from 0, so any turn shows as a value above 0.01, while the
        // aligned dial must stay at its start.
        if (alignToFront)
            EXPECT_NEAR(dial->trackValue, 0.0f, 1e-3f);
        else
            EXPECT_GT(dial->trackValue, 0.01f);
        // The next pass puts a new dial on the same spot, so this one must be gone first.
        Engine::World::Instance().DestroyImmediate(&dial->GetSceneObject());
        Engine::World::Instance().DestroyImmediate(&hinge->GetSceneObject());
    }
}

}  // namespace
}  // namespace TavoTest
