// MainCamera: life, the late update, attaching game cameras and applying their views.

#include "tavo/camera/MainCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "tavo/camera/CameraEasing.h"
#include "tavo/camera/CameraSaveShare.h"
#include "tavo/camera/VanishingPoint.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/scenes/PlayerStart.h"

namespace Tavo {

// Copies the attached game camera's view onto this object's transform and engine camera once per
// late update. SetGameCamera records a switch and its timing; _LateUpdate then takes the new view
// directly or lets AdvanceTransition mix it with oldCameraData. Either way the result passes
// through currentFrameCameraData to ApplyCameraData. The fade advances before the view is written
// and the shake after it, because applying a view clears the shake offset. Event handlers attach a
// player start's camera and remember the last two gameplay cameras.
MainCamera::MainCamera() {
    saveShare_ = std::make_unique<CameraSaveShare>(*this);
}

MainCamera::~MainCamera() = default;

// The 1x1 black texture is the last fallback of GetActualFadeTexture, used when neither a one-off
// nor a default texture is set.
void MainCamera::Awake() {
    blackTexture_ = std::make_unique<Engine::Texture>(1, 1, Engine::Color::Black());
    defaultFadeTexture_ = fadeTexture.Get();
}

// Each subscription here has its counterpart in OnDisable. Add and remove them in pairs, or a
// disabled camera would go on reacting to events.
void MainCamera::OnEnable() {
    EventManager::OnEnterGameState.Subscribe(this, &MainCamera::OnEnterGameState);
    EventManager::OnAfterChangeScene.Subscribe(this, &MainCamera::OnAfterChangeScene);
    EventManager::OnOccupyPlayerStart.Subscribe(this, &MainCamera::OnOccupyPlayerStart);
    saveShare_->Attach();
}

void MainCamera::OnDisable() {
    EventManager::OnEnterGameState.Unsubscribe(this, &MainCamera::OnEnterGameState);
    EventManager::OnAfterChangeScene.Unsubscribe(this, &MainCamera::OnAfterChangeScene);
    EventManager::OnOccupyPlayerStart.Unsubscribe(this, &MainCamera::OnOccupyPlayerStart);
    saveShare_->Detach();
}

void MainCamera::OnDestroy() {
    // A new request number makes a capture that Crossfade is still waiting for fail its
    // comparison, so its callback returns without switching cameras.
    ++crossfadeRequest_;
}

void MainCamera::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("fadeTexture", fadeTexture);
    v.Field("renderFading", renderFading);
    v.Field("drawDepth", drawDepth);
}

Engine::Camera* MainCamera::GetCamera() const {
    return GetComponent<Engine::Camera>();
}

Engine::Transform* MainCamera::GetAttachedCameraTransform() const {
    _Camera* attached = attachedCamera.Get();
    return attached ? &attached->GetTransform() : nullptr;
}

Engine::SceneObject* MainCamera::GetAttachedCameraObject() const {
    _Camera* attached = attachedCamera.Get();
    return attached ? &attached->GetSceneObject() : nullptr;
}

Engine::SceneObject* MainCamera::GetTransitionFromCameraObject() const {
    _Camera* from = transitionFromCamera.Get();
    // The timer check is what ends the report: AdvanceTransition leaves transitionFromCamera set
    // when a transition finishes.
    return from && transitionTimer > 0.0f ? &from->GetSceneObject() : nullptr;
}

bool MainCamera::InGameplay() const {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler && handler->IsInGameplay();
}

bool MainCamera::IsPaused() const {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler && handler->gameState() == GameState::Paused;
}

void MainCamera::OnInitGameEngine(bool assignFadeTexture) {
    if (!GetSceneObject().CompareTag("MainCamera")) {
        TavoDebug::LogWarning(
            "The Tavo MainCamera does not have the 'MainCamera' tag.  It may not be recognised as the same "
            "MainCamera by custom scripts or third-party assets.",
            &GetSceneObject());
    }
    if (SettingsManager* settings = KickStarter::settingsManager(); settings && settings->forceAspectRatio)
        settings->landscapeModeOnly = false;
    RecalculateRects();
    // Fills the default only while it is unset, so a texture given through SetDefaultFadeTexture
    // is kept.
    if (assignFadeTexture && !defaultFadeTexture_)
        defaultFadeTexture_ = fadeTexture.Get();
}

// Conversation options count as gameplay only when the settings allow gameplay during
// conversations; otherwise the remembered cameras stay as they were.
void MainCamera::OnEnterGameState(GameState state) {
    if (state == GameState::Normal) {
        UpdateLastGameplayCamera();
    } else if (state == GameState::DialogOptions) {
        const SettingsManager* settings = KickStarter::settingsManager();
        if (settings && settings->allowGameplayDuringConversations)
            UpdateLastGameplayCamera();
    }
}

void MainCamera::OnAfterChangeScene(LoadingGame) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // _LateUpdate counts this down by one each time (4, 3, 2, 1, 0), and AdvanceFade holds any
    // running fade until it reaches 0.
    if (settings && settings->blackOutWhenInitialising)
        overlayFrames = 4;
}

void MainCamera::OnOccupyPlayerStart(Player*, PlayerStart* playerStart) {
    if (!playerStart)
        return;
    if (Engine::SceneObject* object = playerStart->cameraOnStart.Get()) {
        // Time 0 with snapCamera set makes the camera move into place first, so its final view is
        // the one copied.
        if (auto* camera = object->GetComponent<_Camera>())
            SetGameCamera(camera, 0.0f, MoveMethod::Linear, nullptr, false, true);
    }
    // The start's fade-in is asked by the start itself (FadeInOver).
}

// --- The late update ---------------------------------------------------------------------------------------

void MainCamera::_LateUpdate() {
    // In the loading scene nothing advances: the overlay count, fade, transition and shake all
    // stand still.
    if (const SettingsManager* settings = KickStarter::settingsManager();
        settings && settings->IsInLoadingScene())
        return;

    saveShare_->EnsureAttached();
    if (overlayFrames > 0)
        --overlayFrames;

    const Engine::Rect safe = Engine::Screen::SafeArea();
    const SettingsManager* settings = KickStarter::settingsManager();
    const float aspect = settings ? settings->AspectRatio() : -1.0f;
    const Engine::Rect& last = lastSafeRect_;
    if (safe.x != last.x || safe.y != last.y || safe.width != last.width || safe.height != last.height ||
        aspect != lastAspectRatio_) {
        // A stored rectangle of zero size means no earlier reading. The first reading is only
        // recorded; later changes trigger the recalculation.
        const bool first = last.width == 0.0f && last.height == 0.0f;
        lastSafeRect_ = safe;
        lastAspectRatio_ = aspect;
        if (!first) {
            // The rectangles come first because the menus are laid out inside the playable area
            // they define.
            RecalculateRects();
            if (auto* menus = KickStarter::playerMenus<IPlayerMenus>()) {
                for (IMenu* menu : menus->GetMenus(true))
                    menu->Recalculate();
            }
        }
    }

    AdvanceFade();

    // The view is computed even under a timeline override and merely not applied, so a timed
    // switch keeps running and currentFrameCameraData stays current for the next switch.
    if (_Camera* attached = attachedCamera.Get()) {
        if (mainCameraMode == MainCameraMode::NormalTransition)
            AdvanceTransition();
        else
            currentFrameCameraData = GameCameraData::FromGameCamera(*attached);
        if (!timelineOverride && currentFrameCameraData)
            ApplyCameraData(*currentFrameCameraData);
    }

    // Must follow ApplyCameraData, which zeroes the applied offsets; run earlier, the shake would
    // be overwritten by the view. A paused game freezes it.
    if (!IsPaused())
        UpdateShake();
}

void MainCamera::AdvanceTransition() {
    _Camera* attached = attachedCamera.Get();
    transitionTimer -= static_cast<float>(Engine::Time::DeltaTime());
    // Ending here, before the progress is computed, keeps a spent timer out of the mix and lands
    // exactly on the attached camera's view.
    if (transitionTimer <= 0.0f) {
        mainCameraMode = MainCameraMode::NormalSnap;
        transitionDuration = 0.0f;
        transitionTimer = 0.0f;
        currentFrameCameraData = GameCameraData::FromGameCamera(*attached);
        return;
    }
    // The starting view is read again each frame, so the blend leaves from a camera that is still
    // moving. If that camera is gone, the last view read stays in use.
    if (retainPreviousSpeed) {
        if (_Camera* previous = previousAttachedCamera.Get())
            oldCameraData = GameCameraData::FromGameCamera(*previous);
    }
    const float w = CameraEasing::Interpolate(CameraEasing::ProgressOf(transitionTimer, transitionDuration),
                                              moveMethod, timeCurve ? &*timeCurve : nullptr);
    currentFrameCameraData = oldCameraData.CreateMix(GameCameraData::FromGameCamera(*attached), w,
                                                     moveMethod == MoveMethod::Curved);
}

// --- Views -------------------------------------------------------------------------------------------------

GameCameraData MainCamera::OwnView() const {
    GameCameraData data = GameCameraData::FromCamera(GetTransform(), GetCamera(), focalDistance);
    // FromCamera has no parameter for the perspective offset, so it is added from the value
    // ApplyCameraData last stored.
    data.perspectiveOffset = perspectiveOffset;
    return data;
}

void MainCamera::ResetProjection() {
    if (Engine::Camera* camera = GetCamera())
        camera->ResetProjectionMatrix();
}

void MainCamera::ApplyCameraData(const GameCameraData& data) {
    Engine::Camera* camera = GetCamera();
    // The projection is reset before the new lens values are written; the vanishing point is set
    // again at the end, once they are in place.
    if (data.is2D) {
        perspectiveOffset = data.perspectiveOffset;
        ResetProjection();
    }
    // The shake is an offset on top of the view, so the view replaces the position it was added to.
    appliedShakePosition_ = Engine::Vector3::Zero();
    appliedShakeRotation_ = Engine::Vector3::Zero();
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(data.position);
    transform.SetRotation(data.rotation);
    focalDistance = data.focalDistance;
    // Without an engine camera the transform and focal distance have still been updated; only the
    // lens values are skipped.
    if (!camera)
        return;
    camera->orthographic = data.isOrthographic;
    camera->fieldOfView = data.fieldOfView;
    camera->orthographicSize = data.orthographicSize;
    if (data.is2D && !data.isOrthographic)
        SetVanishingPoint(*camera, perspectiveOffset);
}

void MainCamera::SnapToAttached() {
    _Camera* attached = attachedCamera.Get();
    if (!attached)
        return;
    // Leaving the transition mode matters: otherwise the next _LateUpdate would call
    // AdvanceTransition again.
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = 0.0f;
    transitionTimer = 0.0f;
    currentFrameCameraData = GameCameraData::FromGameCamera(*attached);
    ApplyCameraData(*currentFrameCameraData);
}

// --- Switching ---------------------------------------------------------------------------------------------

void MainCamera::SetGameCamera(_Camera* newCamera, float transitionTime, MoveMethod method,
                               const Engine::AnimationCurve* curve, bool retainPrevious, bool snapCamera) {
    if (!newCamera)
        return;
    _Camera* attached = attachedCamera.Get();
    // Sent before any state changes, so listeners still find the old camera attached.
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnSwitchCamera(attached, newCamera, transitionTime);

    previousAttachedCamera = attached ? Engine::Handle<_Camera>(attached) : Engine::Handle<_Camera>();
    // Starting from the last computed view lets a switch made halfway through a transition
    // continue from the mixed picture instead of jumping to either camera. OwnView serves when no
    // view has been computed yet.
    oldCameraData = currentFrameCameraData ? *currentFrameCameraData : OwnView();
    retainPreviousSpeed = retainPrevious;
    mainCameraMode = MainCameraMode::NormalSnap;
    ResetProjection();

    // An instant switch, or a switch to the camera already attached, has no camera to come from.
    transitionFromCamera =
        (transitionTime > 0.0f && newCamera != attached) ? previousAttachedCamera : Engine::Handle<_Camera>();
    attachedCamera = Engine::Handle<_Camera>(newCamera);
    // Must come after attachedCamera is set, since UpdateLastGameplayCamera reads it.
    if (InGameplay())
        UpdateLastGameplayCamera();

    Engine::Camera* own = GetCamera();
    // GameCameraData carries no clip planes, so they are copied once here and change at once even
    // in a timed switch.
    if (const Engine::Camera* theirs = newCamera->GetEngineCamera(); own && theirs) {
        own->nearClipPlane = theirs->nearClipPlane;
        own->farClipPlane = theirs->farClipPlane;
    }
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->LimitHotspotsToCamera(newCamera);

    if (transitionTime <= 0.0f) {
        // The move has to precede FromGameCamera below, or the view from before the move would be
        // applied.
        if (snapCamera)
            newCamera->MoveCameraInstant();
        mainCameraMode = MainCameraMode::NormalSnap;
        transitionDuration = 0.0f;
        transitionTimer = 0.0f;
        transitionFromCamera = Engine::Handle<_Camera>();
        currentFrameCameraData = GameCameraData::FromGameCamera(*newCamera);
        ApplyCameraData(*currentFrameCameraData);
        return;
    }
    mainCameraMode = MainCameraMode::NormalTransition;
    moveMethod = method;
    // Only a timed switch stops a cross-fade. FinishCrossfade comes through the instant branch
    // with its picture already stored, and stopping there would discard it.
    StopCrossfade();
    transitionDuration = transitionTime;
    transitionTimer = transitionTime;
    // The curve is copied, so the caller's pointer need not outlive this call. For the other
    // methods AdvanceTransition passes no curve.
    if (method == MoveMethod::CustomCurve && curve)
        timeCurve = *curve;
    else
        timeCurve.reset();
}

void MainCamera::UpdateLastGameplayCamera() {
    _Camera* attached = attachedCamera.Get();
    if (!attached)
        return;
    // Attaching A, then B, then B again leaves B as last and A as second. Without this check the
    // repeat would overwrite A with B.
    if (attached != lastNavCamera.Get())
        lastNavCamera2 = lastNavCamera;
    lastNavCamera = attachedCamera;
}

_Camera* MainCamera::GetLastGameplayCamera() const {
    _Camera* last = lastNavCamera.Get();
    if (!last) {
        TavoDebug::LogWarning("Could not get the last gameplay camera - was it previously set?",
                              &GetSceneObject());
        return nullptr;
    }
    // With gameplay cameras A then B: while B is attached the answer is A, and while some
    // non-gameplay camera is attached it is B. If only one was ever recorded, that one is returned
    // even when attached.
    if (attachedCamera.Get() == last && lastNavCamera2.Get())
        return lastNavCamera2.Get();
    return last;
}

}  // namespace Tavo
