// Screen <-> world conversions for orthographic, perspective and custom projections with
// viewports, and how the main camera and the camera order are found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Checks the conversions between screen, viewport and world space, the pick rays, and the lookup
// of the main camera and the camera order. A test makes its cameras through the fixture, changes
// projection, viewport or screen size, and compares results with values worked out by hand; the
// round trip test instead feeds one conversion into its inverse. Screen size is shared state
// outside the camera, so the expected numbers hold only for 1280 x 720 or for the size a test sets
// first.
class CameraTest : public RenderTest {};

// Compares each component with an absolute tolerance, so pixel results, which run into the
// hundreds, may need a looser one than world results.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, OrthographicCameraMapsTheScreenOntoItsSizeAndDepthZeroIsItsOwnPlane) {
    Camera* camera = MakeCamera("Camera", {1, 2, -10});  // 1280 x 720, size 5: 10 units high
    ExpectNear(camera->ScreenToWorldPoint({640, 360, 10}), {1, 2, 0});
    // Depth counts from the camera's own position, not from the near plane, so depth 0 lands on z
    // = -10.
    ExpectNear(camera->ScreenToWorldPoint({640, 360, 0}), {1, 2, -10});
    // The half height is 5 and the half width 5 * 1280 / 720, about 8.89, so the top right corner
    // is near (9.89, 7). At 720 pixels for 10 units, one unit is 72 pixels.
    ExpectNear(camera->ScreenToWorldPoint({1280, 720, 10}), {1 + 5 * 16.0f / 9.0f, 7, 0});
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {1 - 5 * 16.0f / 9.0f, -3, 0});
    // +x is right and +y is up on the screen; z is the distance in front of the camera.
    ExpectNear(camera->WorldToScreenPoint({1 + 1, 2 + 1, 4}), {640 + 72, 360 + 72, 14});
}

TEST_F(CameraTest, PerspectiveCameraSeesAlongPlusZWithItsFieldOfView) {
    Screen::SetSize(800, 800);
    Camera* camera = MakeCamera("Camera", {0, 0, 0}, false);
    // Half of 90 degrees has a tangent of 1, so on a square screen the visible half width equals
    // the distance: x = 5 at depth 5 falls on the right edge, pixel 800.
    camera->fieldOfView = 90;
    ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {400, 400, 5});
    ExpectNear(camera->WorldToScreenPoint({5, 0, 5}), {800, 400, 5});
    ExpectNear(camera->WorldToScreenPoint({0, -2, 2}), {400, 0, 2});
    ExpectNear(camera->ScreenToWorldPoint({800, 800, 3}), {3, 3, 3});
    ExpectNear(camera->ScreenToWorldPoint({123, 456, 0}), {0, 0, 0});  // distance 0 is the eye
}

struct RoundTripCase {
    // Becomes the test name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    bool orthographic;
    // In fractions of the screen, not pixels.
    Rect viewport;
    Vector3 eulerAngles;
    bool offCentre;
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTripTest, ScreenToWorldAndBackGivesTheSamePoint) {
    const RoundTripCase& c = GetParam();
    Camera* camera = MakeCamera("Camera", {3, -1, -12}, c.orthographic);
    camera->GetTransform().SetEulerAngles(c.eulerAngles);
    camera->rect = c.viewport;
    camera->fieldOfView = 50;
    // The override replaces the projection that the field of view would give. Its bounds are
    // uneven on both axes, so a conversion that assumed a centred axis would fail here.
    if (c.offCentre)
        camera->SetProjectionMatrix(Matrix4x4::Frustum(-0.1f, 0.3f, -0.2f, 0.1f, 0.3f, 500));
    const Rect px = camera->GetPixelRect();
    for (float fx : {0.0f, 0.25f, 0.5f, 0.9f}) {
        for (float fy : {0.1f, 0.5f, 1.0f}) {
            for (float depth : {1.0f, 7.5f, 40.0f}) {
                // Fractions are taken of the pixel rectangle, not of the screen: in the right half
                // viewport, fx = 0.25 gives 640 + 0.25 * 640 = 800.
                const Vector3 screen{px.x + fx * px.width, px.y + fy * px.height, depth};
                const Vector3 point = camera->ScreenToWorldPoint(screen);
                ExpectNear(camera->WorldToScreenPoint(point), screen, 0.02f);
                const Vector3 viewport = camera->WorldToViewportPoint(point);
                // The tolerances differ because the units do: pixels above, fractions of the
                // viewport here, world units below.
                ExpectNear(viewport, {fx, fy, depth}, 1e-4f);
                ExpectNear(camera->ViewportToWorldPoint(viewport), point, 0.01f);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTripTest,
    ::testing::Values(
        RoundTripCase{"orthographic", true, {0, 0, 1, 1}, {0, 0, 0}, false},
        RoundTripCase{"orthographicRightHalfTilted", true, {0.5f, 0, 0.5f, 1}, {0, 0, 30}, false},
        RoundTripCase{"perspective", false, {0, 0, 1, 1}, {0, 0, 0}, false},
        RoundTripCase{"perspectiveInsetTurned", false, {0.1f, 0.2f, 0.6f, 0.5f}, {10, 25, 5}, false},
        RoundTripCase{"offCentreFrustum", false, {0, 0.5f, 1, 0.5f}, {0, -15, 0}, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CameraTest, ViewportLimitsThePixelRectAndPointTests) {
    Camera* camera = MakeCamera("Camera");
    camera->rect = {0.5f, 0.25f, 0.75f, 0.5f};  // reaches past the right edge: clamped
    const Rect px = camera->GetPixelRect();
    // 0.75 of 1280 would be 960 pixels and end at 1600, so the width is cut to the 640 that
    // remain. The height runs from 180 to 540.
    EXPECT_EQ(px, Rect(640, 180, 640, 360));
    EXPECT_TRUE(camera->IsPointInViewport({700, 200}));
    EXPECT_FALSE(camera->IsPointInViewport({600, 200}));
    // The upper edge is exclusive: 180 + 360 = 540 is already outside.
    EXPECT_FALSE(camera->IsPointInViewport({700, 540}));
    // The viewport centre shows the camera's axis.
    ExpectNear(camera->ScreenToWorldPoint({960, 360, 10}), {0, 0, 0});
}

TEST_F(CameraTest, ProjectionOverrideIsUsedUntilReset) {
    Camera* camera = MakeCamera("Camera");
    // Kept to show that a reset brings back exactly the computed matrix, with no tolerance.
    const Matrix4x4 normal = camera->GetProjectionMatrix();
    const Matrix4x4 custom = Matrix4x4::Frustum(-1, 2, -1, 1, 1, 100);
    camera->SetProjectionMatrix(custom);
    EXPECT_TRUE(camera->GetProjectionMatrix().ExactlyEquals(custom));
    // Off-centre: the axis is a third of the way across.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {1280.0f / 3.0f, 360, 10});
    camera->ResetProjectionMatrix();
    EXPECT_TRUE(camera->GetProjectionMatrix().ExactlyEquals(normal));
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPointAway) {
    Camera* flat = MakeCamera("Flat");
    const Ray straight = flat->ScreenPointToRay({640, 360});
    // The ray starts at the near plane's distance in front of the camera, not at the camera
    // itself.
    ExpectNear(straight.origin, {0, 0, -10 + flat->nearClipPlane});
    ExpectNear(straight.direction, {0, 0, 1});

    Screen::SetSize(800, 800);
    Camera* deep = MakeCamera("Deep", {0, 0, 0}, false);
    deep->fieldOfView = 90;
    // The middle of the right edge, where the 90 degree view looks 45 degrees to the side.
    const Ray corner = deep->ScreenPointToRay({800, 400});
    ExpectNear(corner.direction, Vector3(1, 0, 1).Normalized());
    ExpectNear(corner.origin, {0.3f, 0, 0.3f});
    // Moving sqrt(2) * 4.7 along the diagonal adds 4.7 to both x and z, and the start at 0.3 makes
    // that 5.
    ExpectNear(corner.GetPoint(std::sqrt(2.0f) * 4.7f), {5, 0, 5}, 0.01f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreOrderedByDepth) {
    Camera* untagged = MakeCamera("Untagged");
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    first->GetSceneObject().SetTag("MainCamera");
    second->GetSceneObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    // Main is looked up afresh: a disabled component is passed over here, and a camera on an
    // inactive object further down.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    second->GetSceneObject().SetActive(true);
    first->SetEnabled(true);

    untagged->depth = 2;
    first->depth = -1;
    second->depth = 2;
    // The lowest depth comes first. The untagged and second cameras tie at 2, and the one made
    // earlier leads.
    EXPECT_THAT(Camera::AllCameras(), ElementsAre(first, untagged, second));
}

}  // namespace
}  // namespace Engine::Testing
