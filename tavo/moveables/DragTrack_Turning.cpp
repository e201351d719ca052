/*
 * Does the angle work for tracks that turn about their own position: from a value to a rotation,
 * and from a pointer or a world direction back to a value. Both readings measure degrees from the
 * track's up direction in the way the value grows, then share TurningProportion to wrap and scale
 * them. On a track that does not loop the results may lie below 0 or above 1, and nothing here
 * clamps them.
 */
#include "tavo/moveables/DragTrack_Turning.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo::detail {

namespace {

float TurningAngleLimit(float maxAngle, bool loops) {
    return loops ? 360.0f : maxAngle;
}

// Degrees turned, in the range a track that ends at `limit` degrees reads them in.
float TurningProportion(float degrees, float maxAngle, bool loops) {
    const float limit = TurningAngleLimit(maxAngle, loops);
    if (!(limit > 0.0f))
        return std::numeric_limits<float>::quiet_NaN();
    // Without a loop the wrap point lies opposite the middle of the arc. For maxAngle 60 lower is
    // -150, so 350 degrees reads as -10, or about -0.17, and 220 reads as -140, before the start
    // instead of far past the end.
    const float lower = loops ? 0.0f : -(360.0f - limit) * 0.5f;
    float angle = std::fmod(degrees - lower, 360.0f);
    // fmod keeps the sign of its first argument.
    if (angle < 0.0f)
        angle += 360.0f;
    return (angle + lower) / limit;
}

}  // namespace

// A positive angle about the view axis turns anticlockwise on screen.
Engine::Quaternion ClockwiseTurn(float degrees) {
    return Engine::Quaternion::AngleAxis(-degrees, Engine::Vector3::Forward());
}

Engine::Quaternion TurnAt(const Engine::Transform& track, float value, float maxAngle, bool loops) {
    return track.GetRotation() * ClockwiseTurn(value * TurningAngleLimit(maxAngle, loops));
}

float TurnProportionOnScreen(const Engine::Transform& track, float radius, float maxAngle, bool loops,
                             Engine::Vector2 screenPoint) {
    const Engine::Camera* camera = KickStarter::CameraMain();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    if (!camera)
        return nan;
    const Engine::Vector3 centre = track.GetPosition();
    // Only angles are read, so any reach above 0 will do.
    const float reach = radius > 0.0f ? radius : 1.0f;
    const Engine::Vector3 start =
        centre + TurnAt(track, 0.0f, maxAngle, loops) * Engine::Vector3::Up() * reach;
    const Engine::Vector3 ahead =
        centre + track.GetRotation() * ClockwiseTurn(1.0f) * Engine::Vector3::Up() * reach;
    const Engine::Vector3 c = camera->WorldToScreenPoint(centre);
    const Engine::Vector3 s = camera->WorldToScreenPoint(start);
    const Engine::Vector3 a = camera->WorldToScreenPoint(ahead);
    const Engine::Vector2 toStart(s.x - c.x, s.y - c.y);
    const Engine::Vector2 toAhead(a.x - c.x, a.y - c.y);
    const Engine::Vector2 toPointer(screenPoint.x - c.x, screenPoint.y - c.y);
    if (toStart.Magnitude() < 1e-3f || toPointer.Magnitude() < 1.0f)
        return nan;
    const auto angleOf = [](Engine::Vector2 v) { return std::atan2(v.y, v.x) * Engine::MathUtil::Rad2Deg; };
    float step = angleOf(toAhead) - angleOf(toStart);
    // Angles jump at 180: from 179.5 to -179.5 is a step of 1, not -359.
    step = std::remainder(step, 360.0f);
    if (std::fabs(step) < 1e-4f)
        return nan;  // seen edge-on
    // The sign tells which way growth runs on screen, which flips when the track is seen from
    // behind. From the front, start 90 and ahead 89 give -1, so a pointer at 60 is 30 degrees
    // along.
    const float sense = step > 0.0f ? 1.0f : -1.0f;
    return TurningProportion((angleOf(toPointer) - angleOf(toStart)) * sense, maxAngle, loops);
}

float TurnProportionOfDirection(const Engine::Transform& track, const Engine::Vector3& direction,
                                float maxAngle, bool loops) {
    const Engine::Vector3 local = track.GetRotation().Inverse() * direction;
    // A direction along the view axis has no angle; unlike the screen reading, this one answers 0
    // and not NaN.
    if (std::fabs(local.x) < 1e-6f && std::fabs(local.y) < 1e-6f)
        return 0.0f;
    const float degrees = -Engine::Vector3::SignedAngle(
        Engine::Vector3::Up(), Engine::Vector3(local.x, local.y, 0.0f), Engine::Vector3::Forward());
    const float proportion = TurningProportion(degrees, maxAngle, loops);
    return std::isfinite(proportion) ? proportion : 0.0f;
}

}  // namespace Tavo::detail
