#pragma once
// What the kernel calls on the camera subsystem (tavo/camera).

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Tavo {

// MainCamera: the scene's main camera.
class IMainCamera {
public:
    virtual ~IMainCamera() = default;
    virtual void _LateUpdate() = 0;
    virtual void DrawCameraFade() = 0;
    virtual void DrawBorders() = 0;
    // True while the forced black overlay shows (the game state then reads Cutscene).
    virtual bool IsShowingForcedOverlay() const = 0;
    // Holds the black overlay for that many frames.
    virtual void ForceOverlayForFrames(int frames) = 0;
    virtual void RecalculateRects() = 0;
    virtual void SetCameraRect() = 0;
    virtual void OnInitGameEngine(bool assignFadeTexture) = 0;
    // The transform of the game camera the main camera is attached to; nullptr when none.
    virtual Engine::Transform* GetAttachedCameraTransform() const = 0;
    // Covers the screen at once (a fade-out of no duration), cancelling a pending fade; the scene
    // changer calls it before an instant scene change. The default does nothing (no fades).
    virtual void FadeOutInstantly() {}
    // Fades the screen in over that many seconds, cancelling a pending fade (a PlayerStart with
    // fadeInOnStart). The default does nothing.
    virtual void FadeInOver(float seconds) { (void)seconds; }
    // Reads the whole screen (at the end of the frame) into the transition overlay, hands it to the
    // scene changer (ISceneChanger::SetTransitionTexture) and covers the screen with it. The
    // default does nothing.
    virtual void TakeOverlayScreenshot() {}
};

// Which game cameras the main camera looks through, for components whose look depends on the
// camera in use (LimitVisibility).
class IMainCameraViews {
public:
    virtual ~IMainCameraViews() = default;
    // The game camera the main camera is attached to; nullptr when none.
    virtual Engine::SceneObject* GetAttachedCameraObject() const = 0;
    // The game camera a running transition started from; nullptr when none is running.
    virtual Engine::SceneObject* GetTransitionFromCameraObject() const = 0;
};
// A registered game camera (_Camera).
class ICamera {
public:
    virtual ~ICamera() = default;
    virtual void _Update() = 0;
    virtual void ResetTarget() = 0;
};

// A registered background camera.
class IBackgroundCamera {
public:
    virtual ~IBackgroundCamera() = default;
    // Gives its camera the same viewport rectangle as the engine's main camera.
    virtual void MatchMainCameraViewport() = 0;
};

// A registered background image; the kernel only keeps the registry.
class IBackgroundImage {
public:
    virtual ~IBackgroundImage() = default;
};

}  // namespace Tavo
