/*
 * Moves a camera by drag input with inertia. Each frame _Update picks the input and passes it to
 * Step, which runs StepAxis for each axis and then applies the new position. The deltas carry
 * speed from frame to frame, while xPos_ and yPos_ hold the dragged position without the offsets.
 * As in GameCamera2D, a perspective camera shifts its vanishing point and any other moves from the
 * position stored in Awake.
 */
#include "tavo/camera/GameCamera2DDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/camera/VanishingPoint.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

namespace {
constexpr float kDragSlowDistance = 5.0f;
}  // namespace

void GameCamera2DDrag::Awake() {
    CursorInfluenceCamera::Awake();
    originalPosition_ = GetTransform().GetPosition();
}

// The deltas are left alone, so a glide in progress continues from the new position.
void GameCamera2DDrag::SetPosition(const Engine::Vector2& position) {
    xPos_ = position.x;
    yPos_ = position.y;
    ApplyPosition();
}

void GameCamera2DDrag::_Update() {
    Engine::Vector2 input;
    const MainCamera* main = KickStarter::mainCamera();
    const StateHandler* handler = KickStarter::stateHandler();
    const PlayerInput* playerInput = KickStarter::playerInput();
    // When any condition fails the input stays zero, yet Step still runs, so a released or
    // detached camera glides to rest instead of stopping dead.
    if (main && main->attachedCamera.Get() == this && handler && handler->gameState() == GameState::Normal &&
        playerInput && playerInput->GetDragState() == DragState::_Camera) {
        input = playerInput->GetDragVector();
    }
    Step(input, static_cast<float>(Engine::Time::DeltaTime()));
}

void GameCamera2DDrag::StepAxis(RotationLock lock, bool invert, float speed, float acceleration,
                                float deceleration, float minValue, float maxValue, float input,
                                float deltaTime, float& delta, float& pos) const {
    if (lock == RotationLock::Locked)
        return;
    if (input == 0.0f) {
        // At deceleration 5 and a 0.02 s frame a tenth of the speed is lost, so 0.5 becomes 0.45.
        // Clamping the factor to 1 makes a long frame stop at zero rather than reverse the motion.
        delta += (0.0f - delta) * std::clamp(deceleration * deltaTime, 0.0f, 1.0f);
    } else {
        const float wanted = input / 1000.0f * speed;
        // Input sets both the goal and how quickly it is reached. At speed 5, acceleration 5 and
        // 0.02 s, an input of 4 has goal 0.02 and factor 0.4, so delta goes from 0 to 0.008; an
        // input of 100 reaches its goal of 0.5 in one frame.
        delta += (wanted - delta) * std::clamp(acceleration * deltaTime * std::fabs(input), 0.0f, 1.0f);
    }
    // Without inversion the position moves against the drag, as if the picture were being pulled.
    const float direction = invert ? 1.0f : -1.0f;
    if (lock == RotationLock::Limited) {
        const float moving = delta * direction;
        const float distance = moving > 0.0f ? maxValue - pos : pos - minValue;
        // With maxValue 10 and pos 8, a rising position has distance 2 and delta is scaled by 0.4.
        // The scaled delta is kept, so the slowing builds up over frames. A position already past
        // the bound scales to zero.
        if (moving != 0.0f && distance < kDragSlowDistance)
            delta *= std::max(distance, 0.0f) / kDragSlowDistance;
    }
    pos += delta / 100.0f * direction;
    // The bounds are ordered first because std::clamp requires the lower one not to exceed the
    // upper.
    if (lock == RotationLock::Limited)
        pos = std::clamp(pos, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void GameCamera2DDrag::Step(const Engine::Vector2& dragInput, float deltaTime) {
    StepAxis(xLock, invertX, xSpeed, xAcceleration, xDeceleration, minX, maxX, dragInput.x, deltaTime,
             deltaX_, xPos_);
    StepAxis(yLock, invertY, ySpeed, yAcceleration, yDeceleration, minY, maxY, dragInput.y, deltaTime,
             deltaY_, yPos_);
    ApplyPosition();
}

void GameCamera2DDrag::ApplyPosition() {
    // A Locked axis keeps its previous offset, so neither its position nor xOffset is applied.
    if (xLock != RotationLock::Locked)
        perspectiveOffset_.x = xPos_ + xOffset;
    if (yLock != RotationLock::Locked)
        perspectiveOffset_.y = yPos_ + yOffset;
    Engine::Camera* camera = GetEngineCamera();
    if (camera && !camera->orthographic) {
        camera->ResetProjectionMatrix();
        SetVanishingPoint(*camera, perspectiveOffset_);
        return;
    }
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(originalPosition_ + transform.GetRight() * perspectiveOffset_.x +
                          transform.GetUp() * perspectiveOffset_.y);
}

void GameCamera2DDrag::VisitFields(Engine::FieldVisitor& v) {
    CursorInfluenceCamera::VisitFields(v);
    v.Field("xLock", xLock);
    v.Field("yLock", yLock);
    v.Field("invertX", invertX);
    v.Field("invertY", invertY);
    v.Field("xSpeed", xSpeed);
    v.Field("ySpeed", ySpeed);
    v.Field("xAcceleration", xAcceleration);
    v.Field("xDeceleration", xDeceleration);
    v.Field("yAcceleration", yAcceleration);
    v.Field("yDeceleration", yDeceleration);
    v.Field("minX", minX);
    v.Field("maxX", maxX);
    v.Field("minY", minY);
    v.Field("maxY", maxY);
    v.Field("xOffset", xOffset);
    v.Field("yOffset", yOffset);
}

}  // namespace Tavo
