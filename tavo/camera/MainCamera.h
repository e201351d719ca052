#pragma once
// MainCamera: the one camera the game renders through. Each late update it copies the view of the
// attached game camera (blending from the previous one during a timed switch), advances its fade,
// and shakes. It fades the screen to and from a texture, cross-fades from a captured frame, keeps
// the screen to the settings' forced aspect ratio with bars, defines the playable screen area the
// menus are laid out in, and writes its state into saved games (as a share of the save system).
//
// It lives on the object tagged "MainCamera", next to the engine Camera it drives.
//
// Fields: "fadeTexture" (the default fade texture; plain black when unset), "renderFading"
// (default true: fades are drawn), "drawDepth" (immediate-drawing depth of the fade; lower is on
// top; default 0).
//
// Divisions by authored or device numbers are guarded: a timed switch or fade of duration 0
// completes at once, a shake with a duration of 0 does not shake, and a screen (safe area) of
// height 0 keeps the previous aspect ratio; each with a warning once.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/reflect/Reflectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "tavo/camera/CameraEnums.h"
#include "tavo/camera/GameCameraBase.h"
#include "tavo/camera/GameCameraData.h"
#include "tavo/camera/ScreenAreas.h"
#include "tavo/kernel/FadeType.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/services/CameraServices.h"

namespace Engine {
class Camera;
}

namespace Tavo {

class CameraSaveShare;
class Player;
class PlayerStart;
struct PlayerData;
enum class LoadingGame : int;

class MainCamera final : public Engine::Component, public IMainCamera, public IMainCameraViews {
public:
    // --- Authored ------------------------------------------------------------------------------
    Engine::AssetRef<Engine::Texture> fadeTexture;
    bool renderFading = true;
    int drawDepth = 0;

    // --- Fade state ----------------------------------------------------------------------------
    float fadeDuration = 0.0f;
    float fadeTimer = 0.0f;
    // 0 clear ... 1 covered.
    float alpha = 0.0f;
    FadeType fadeType = FadeType::fadeIn;
    CameraFadePauseBehaviour cameraFadePauseBehaviour = CameraFadePauseBehaviour::Cancel;
    // Frames during which the fade texture is forced on screen.
    int overlayFrames = 0;
    bool isCrossfading = false;

    // --- Camera state --------------------------------------------------------------------------
    Engine::Handle<_Camera> attachedCamera;
    Engine::Handle<_Camera> lastNavCamera;
    Engine::Handle<_Camera> lastNavCamera2;
    Engine::Handle<_Camera> transitionFromCamera;
    Engine::Handle<_Camera> previousAttachedCamera;
    MainCameraMode mainCameraMode = MainCameraMode::NormalSnap;
    std::optional<GameCameraData> currentFrameCameraData;
    GameCameraData oldCameraData;
    MoveMethod moveMethod = MoveMethod::Linear;
    float transitionDuration = 0.0f;
    float transitionTimer = 0.0f;
    std::optional<Engine::AnimationCurve> timeCurve;
    bool retainPreviousSpeed = false;
    Engine::Vector2 perspectiveOffset;
    float focalDistance = 10.0f;

    // --- Shake state ---------------------------------------------------------------------------
    float shakeStartTime = 0.0f;
    float shakeDuration = 0.0f;
    float shakeStartIntensity = 0.0f;
    float shakeIntensity = 0.0f;
    CameraShakeEffect shakeEffect = CameraShakeEffect::TranslateAndRotate;
    Engine::Vector3 shakePosition;
    Engine::Vector3 shakeRotation;

    // --- Split screen --------------------------------------------------------------------------
    bool isSplitScreen = false;
    bool isTopLeftSplit = false;
    CameraSplitOrientation splitOrientation = CameraSplitOrientation::Horizontal;
    Engine::Handle<_Camera> splitCamera;
    float splitAmountMain = 0.49f;
    float splitAmountOther = 0.49f;
    Engine::Rect overlayRect{0.5f, 0.5f, 0.5f, 0.5f};
    float overlayDepthBackup = 0.0f;

    // --- Timeline overrides --------------------------------------------------------------------
    bool timelineOverride = false;
    bool timelineFadeOverride = false;
    const Engine::Texture* timelineFadeTexture = nullptr;
    float timelineFadeWeight = 0.0f;

    MainCamera();
    ~MainCamera() override;

    // --- Kernel hooks (IMainCamera) --------------------------------------------------------------
    // The late update of the main loop: forced overlay, screen changes, fade, view, shake.
    void _LateUpdate() override;
    // Draws the timeline fade, the forced overlay, the fade or the cross-fade picture.
    void DrawCameraFade() override;
    // Draws the aspect-ratio bars (black) when there are any.
    void DrawBorders() override;
    bool IsShowingForcedOverlay() const override { return overlayFrames > 0; }
    void ForceOverlayForFrames(int frames) override { overlayFrames = frames; }
    // Aspect ratio and bars, playable area, viewport and user-interface correction, in that order;
    // then, while playing, OnUpdatePlayableScreenArea.
    void RecalculateRects() override;
    // The engine camera's viewport: the split rectangle, or the safe area shrunk by the bars.
    void SetCameraRect() override;
    // Warns when the object is not tagged "MainCamera"; recalculates the rectangles.
    void OnInitGameEngine(bool assignFadeTexture) override;
    Engine::Transform* GetAttachedCameraTransform() const override;

    // --- Fades -----------------------------------------------------------------------------------
    // Without forceCompleteTransition a partial fade continues from where it is.
    void FadeOut(float duration, bool forceCompleteTransition = true,
                 CameraFadePauseBehaviour pause = CameraFadePauseBehaviour::Cancel);
    // The same with a one-off texture (nullptr: the default one).
    void FadeOut(float duration, const Engine::Texture* tempTexture, bool forceCompleteTransition,
                 CameraFadePauseBehaviour pause);
    void FadeIn(float duration, bool forceCompleteTransition = true,
                CameraFadePauseBehaviour pause = CameraFadePauseBehaviour::Cancel);
    // A fade-out not yet covering, or a fade-in not yet clear.
    bool isFading() const;
    float GetFadeAlpha() const { return alpha; }
    // The one-off texture for the next fades (nullptr drops it).
    void SetFadeTexture(const Engine::Texture* texture);
    // Replaces the default texture (nullptr: plain black).
    void SetDefaultFadeTexture(const Engine::Texture* texture);
    // The texture fades draw now.
    const Engine::Texture* GetActualFadeTexture() const;
    // Reads the screen at the end of this frame into "OverlayTexture", hands it to the scene changer
    // as the transition texture and covers the screen with it.
    void TakeOverlayScreenshot() override;
    void FadeOutInstantly() override { FadeOut(0.0f); }
    void FadeInOver(float seconds) override {
        FadeOut(0.0f);
        FadeIn(seconds);
    }

    // --- Views (IMainCameraViews) ----------------------------------------------------------------
    Engine::SceneObject* GetAttachedCameraObject() const override;
    Engine::SceneObject* GetTransitionFromCameraObject() const override;

    // --- Cameras ---------------------------------------------------------------------------------
    // Attaches a game camera, at once or over transitionTime seconds with the move method (and
    // curve, for CustomCurve). nullptr does nothing.
    void SetGameCamera(_Camera* newCamera, float transitionTime = 0.0f,
                       MoveMethod method = MoveMethod::Linear, const Engine::AnimationCurve* curve = nullptr,
                       bool retainPrevious = false, bool snapCamera = false);
    // At the end of this frame captures the screen, attaches `camera` at once and dissolves the
    // captured picture into the new view over `duration` seconds.
    void Crossfade(float duration, _Camera* camera);
    // Ends a pending or running cross-fade.
    void StopCrossfade();
    bool IsCrossfadePending() const { return crossfadePending_; }
    // Takes the attached camera's view at once, ending any transition.
    void SnapToAttached();
    void ResetProjection();
    // The gameplay camera before the current one when the current one is the last; nullptr (with a
    // warning) when none was set.
    _Camera* GetLastGameplayCamera() const;
    Engine::Vector2 GetPerspectiveOffset() const { return perspectiveOffset; }
    // The engine camera this drives; nullptr when the object has none.
    Engine::Camera* GetCamera() const;

    // --- Shake -----------------------------------------------------------------------------------
    void Shake(float intensity, float duration, CameraShakeEffect effect);
    void StopShaking();
    bool IsShaking() const { return shakeIntensity > 0.0f; }

    // --- Screen ----------------------------------------------------------------------------------
    // The playable area in pixels (relative: as fractions of the screen; invertY: y from the top).
    Engine::Rect GetPlayableScreenArea(bool relativeToScreenSize, bool invertY);
    const ScreenAreas& GetScreenAreas() const { return areas_; }
    Engine::Vector2 ConvertToMenuSpace(const Engine::Vector2& point) const;
    // With a forced aspect ratio, keeps a menu rectangle off the bars.
    Engine::Rect LimitMenuToAspect(Engine::Rect rect) const;

    // --- Split screen ------------------------------------------------------------------------------
    // Two cameras side by side (Vertical) or one above the other (Horizontal); `mainCamera` becomes
    // the attached one.
    void SetSplitScreen(_Camera* mainCamera, _Camera* otherCamera, CameraSplitOrientation orientation,
                        bool mainIsTopLeft, float amountMain, float amountOther);
    // `camera` drawn in a box over the main view; `rect` is relative, centred on its x and y.
    void SetBoxOverlay(_Camera* camera, const Engine::Rect& rect);
    void RemoveSplitScreen();

    // --- Timeline overrides ----------------------------------------------------------------------
    void SetTimelineOverride(_Camera* fromCamera, _Camera* toCamera, float weight, float shake);
    void ReleaseTimelineOverride();
    void SetTimelineFadeOverride(const Engine::Texture* texture, float weight);
    void ReleaseTimelineFadeOverride() { timelineFadeOverride = false; }

    // --- Saved game --------------------------------------------------------------------------------
    void SaveData(PlayerData& record);
    void LoadData(const PlayerData& record, bool snapCamera);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void AdvanceFade();
    void AdvanceTransition();
    void UpdateShake();
    void ApplyShakeOffsets(const Engine::Vector3& position, const Engine::Vector3& rotation);
    void ApplyCameraData(const GameCameraData& data);
    GameCameraData OwnView() const;
    void UpdateLastGameplayCamera();
    void ChooseFadeTexture(const Engine::Texture* tempTexture);
    void FinishCrossfade(std::unique_ptr<Engine::Texture> capture, float duration, _Camera* camera);
    void EnsureBorderCamera(bool needed);
    void ApplySplitRects();
    bool InGameplay() const;
    bool IsPaused() const;
    void OnEnterGameState(GameState state);
    void OnAfterChangeScene(LoadingGame loadingGame);
    // A player start's camera is attached (snapped) and, when it asks, the screen fades in.
    void OnOccupyPlayerStart(Player* player, PlayerStart* playerStart);

    const Engine::Texture* defaultFadeTexture_ = nullptr;
    const Engine::Texture* tempFadeTexture_ = nullptr;
    std::unique_ptr<Engine::Texture> blackTexture_;
    std::shared_ptr<Engine::Texture> overlayTexture_;
    std::unique_ptr<Engine::Texture> crossfadeTexture_;
    bool crossfadePending_ = false;
    std::uint64_t crossfadeRequest_ = 0;
    ScreenAreas areas_;
    Engine::Rect lastSafeRect_;
    float lastAspectRatio_ = -1.0f;
    Engine::Handle<Engine::SceneObject> borderCamera_;
    Engine::Vector3 appliedShakePosition_;
    Engine::Vector3 appliedShakeRotation_;
    std::unique_ptr<CameraSaveShare> saveShare_;
    bool warnedZeroShake_ = false;
};

}  // namespace Tavo
