// MainCamera: the aspect-ratio bars, the playable screen area, the viewport and split screen.

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

// The fields taken from the settings keep the defaults of ScreenShape while no settings manager
// exists, so the areas can be calculated before the settings are available.
ScreenShape CurrentScreenShape() {
    ScreenShape shape;
    shape.width = Engine::Screen::Width();
    shape.height = Engine::Screen::Height();
    shape.safeArea = Engine::Screen::SafeArea();
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        shape.forceAspectRatio = settings->forceAspectRatio;
        shape.wantedAspectRatio = settings->wantedAspectRatio;
        shape.landscapeModeOnly = settings->landscapeModeOnly;
    }
    return shape;
}

}  // namespace

// Rebuilds every derived screen area and then pushes the result outwards: border camera, own
// viewport, split rectangles, and the event last, so that its listeners read finished values.
void MainCamera::RecalculateRects() {
    bool heightWasZero = false;
    // The old ratio goes back into the calculation because a screen without height yields none;
    // Calculate then returns this one instead of dividing by zero.
    const float previous = areas_.aspectRatio;
    areas_ = ScreenAreas::Calculate(CurrentScreenShape(), previous, &heightWasZero);
    if (heightWasZero) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            TavoDebug::LogWarning("The screen has no height; the previous aspect ratio is kept.",
                                  &GetSceneObject());
        }
    }
    EnsureBorderCamera(areas_.barsNeeded);
    SetCameraRect();
    // SetCameraRect leaves the own camera's rectangle alone during a split, so both halves have to
    // be fitted into the new viewport here.
    if (isSplitScreen)
        ApplySplitRects();
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnUpdatePlayableScreenArea();
}

// Can be called on each recalculation: an existing border camera is kept rather than duplicated,
// and one that is no longer needed is destroyed and its handle cleared.
void MainCamera::EnsureBorderCamera(bool needed) {
    Engine::SceneObject* existing = borderCamera_.Get();
    if (!needed) {
        if (existing)
            Engine::World::Instance().Destroy(existing);
        borderCamera_ = nullptr;
        return;
    }
    if (existing)
        return;
    Engine::SceneObject* object = Engine::World::Instance().CreateObject(
        "BorderCamera", GetSceneObject().GetScene(), &GetSceneObject());
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->depth = -2147483648.0f;
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Engine::Color::Black();
    // With an empty culling mask the camera draws no objects; its only output is the black clear.
    // The very low depth places it behind the other cameras, so black remains where their
    // viewports do not reach.
    camera->cullingMask = 0;
    borderCamera_ = object;
}

void MainCamera::SetCameraRect() {
    Engine::Camera* camera = GetCamera();
    // In a split the own rectangle belongs to ApplySplitRects, and writing the full viewport here
    // would undo the half it was given.
    if (camera && !isSplitScreen)
        camera->rect = areas_.viewportRelative;
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->BackgroundCameras().ForEach(
            [](IBackgroundCamera& background) { background.MatchMainCameraViewport(); });
}

Engine::Rect MainCamera::GetPlayableScreenArea(bool relativeToScreenSize, bool invertY) {
    // A width of zero means the areas are not calculated yet, so the first query does it. That
    // makes this getter able to change camera rectangles and raise the playable-area event.
    if (areas_.playableScreenRect.width <= 0.0f)
        RecalculateRects();
    if (relativeToScreenSize)
        return invertY ? areas_.playableScreenRectRelativeInverted : areas_.playableScreenRectRelative;
    return invertY ? areas_.playableScreenRectInverted : areas_.playableScreenRect;
}

// Maps a point in pixels, measured from the top, to fractions of the safe area. With a safe area
// at x 100 and 1000 wide, x 600 becomes 0.5. Points outside give values below 0 or above 1, and an
// empty safe area returns the point unchanged to avoid dividing by zero.
Engine::Vector2 MainCamera::ConvertToMenuSpace(const Engine::Vector2& point) const {
    const Engine::Rect& safe = areas_.safeScreenRectInverted;
    if (safe.width <= 0.0f || safe.height <= 0.0f)
        return point;
    return {(point.x - safe.x) / safe.width, (point.y - safe.y) / safe.height};
}

Engine::Rect MainCamera::LimitMenuToAspect(Engine::Rect rect) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->forceAspectRatio)
        return rect;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    rect.x += safe.x;
    rect.y += safe.y;
    if (areas_.borderOrientation == BorderOrientation::Horizontal) {
        const float h = static_cast<float>(Engine::Screen::Height());
        const float b = std::floor(areas_.borderWidth * h);
        // Example with a safe area filling a 1200 high screen and a border width of 0.125: b is
        // 150. A menu at y 100 with height 1000 moves to 150 and shrinks to 900, the space between
        // the bars. One at y 900 with height 200 would end at 1100, past 1050, so it moves up to
        // 850 and keeps its size.
        if (rect.y < b) {
            rect.y = b;
            rect.height = std::min(rect.height, h - 2.0f * b);
        } else if (rect.y + rect.height > h - b) {
            rect.y = h - b - rect.height;
        }
    } else {
        const float w = static_cast<float>(Engine::Screen::Width());
        const float b = std::floor(areas_.borderWidth * w);
        if (rect.x < b) {
            rect.x = b;
            rect.width = std::min(rect.width, w - 2.0f * b);
        } else if (rect.x + rect.width > w - b) {
            rect.x = w - b - rect.width;
        }
    }
    return rect;
}

void MainCamera::DrawBorders() {
    if (!areas_.barsNeeded)
        return;
    // The bar rectangles are measured from the top; immediate drawing from the bottom.
    const float h = static_cast<float>(Engine::Screen::Height());
    for (const Engine::Rect& bar : {areas_.borderRect1, areas_.borderRect2}) {
        // On a 1200 high screen, a 150 high bar at y 0 from the top lands at 1200 - 0 - 150 = 1050
        // from the bottom.
        const Engine::Rect fromBottom{bar.x, h - bar.y - bar.height, bar.width, bar.height};
        Engine::ImmediateDraw::DrawTexture(fromBottom, nullptr, Engine::Color::Black(),
                                           static_cast<float>(drawDepth) - 1.0f);
    }
}

// --- Split screen ------------------------------------------------------------------------------------------

void MainCamera::SetSplitScreen(_Camera* mainCamera, _Camera* otherCamera, CameraSplitOrientation orientation,
                                bool mainIsTopLeft, float amountMain, float amountOther) {
    if (!mainCamera || !otherCamera)
        return;
    // The previous split must be undone while splitCamera, splitOrientation and the depth backup
    // still describe it; assigning the new values first would leave the old second camera enabled.
    RemoveSplitScreen();
    isSplitScreen = true;
    splitOrientation = orientation;
    isTopLeftSplit = mainIsTopLeft;
    splitAmountMain = amountMain;
    splitAmountOther = amountOther;
    splitCamera = otherCamera;
    SetGameCamera(mainCamera);
    ApplySplitRects();
}

void MainCamera::SetBoxOverlay(_Camera* camera, const Engine::Rect& rect) {
    if (!camera)
        return;
    // Ending the old split first also restores a raised overlay depth. Otherwise, showing the same
    // camera again would back up the raised depth as if it were the camera's own.
    RemoveSplitScreen();
    isSplitScreen = true;
    splitOrientation = CameraSplitOrientation::Overlay;
    overlayRect = rect;
    splitCamera = camera;
    if (Engine::Camera* engineCamera = camera->GetEngineCamera())
        overlayDepthBackup = engineCamera->depth;
    ApplySplitRects();
}

// Turns the stored split settings into rectangles for both cameras and enables the second one. It
// changes nothing unless both engine cameras exist, and it can be repeated because it reads only
// the settings and the current viewport.
void MainCamera::ApplySplitRects() {
    _Camera* other = splitCamera.Get();
    Engine::Camera* own = GetCamera();
    Engine::Camera* theirs = other ? other->GetEngineCamera() : nullptr;
    if (!own || !theirs)
        return;
    const Engine::Rect& view = areas_.viewportRelative;
    // Split amounts are fractions of the viewport between the bars, not of the whole screen. With
    // a viewport at x 0.125 and 0.75 wide, a fraction of 0.5 starts at 0.125 + 0.5 * 0.75 = 0.5.
    auto within = [&view](float x, float y, float w, float h) {
        return Engine::Rect{view.x + x * view.width, view.y + y * view.height, w * view.width,
                            h * view.height};
    };
    theirs->SetEnabled(true);
    if (splitOrientation == CameraSplitOrientation::Overlay) {
        own->rect = view;
        // overlayRect holds the centre of the box, while a camera rectangle starts at its corner:
        // centre 0.5 with width 0.4 starts at 0.3.
        theirs->rect =
            within(overlayRect.x - overlayRect.width / 2.0f, overlayRect.y - overlayRect.height / 2.0f,
                   overlayRect.width, overlayRect.height);
        theirs->depth = own->depth + 1.0f;
        return;
    }
    const bool vertical = splitOrientation == CameraSplitOrientation::Vertical;
    // Vertical: side by side (main on the left when top-left); Horizontal: one above the other.
    const Engine::Rect first =
        vertical ? within(0, 0, splitAmountMain, 1) : within(0, 1 - splitAmountMain, 1, splitAmountMain);
    const Engine::Rect second =
        vertical ? within(1 - splitAmountOther, 0, splitAmountOther, 1) : within(0, 0, 1, splitAmountOther);
    own->rect = isTopLeftSplit ? first : second;
    theirs->rect = isTopLeftSplit ? second : first;
}

void MainCamera::RemoveSplitScreen() {
    if (!isSplitScreen)
        return;
    // Has to be cleared before SetCameraRect below, which gives the own camera the full viewport
    // only outside a split.
    isSplitScreen = false;
    if (_Camera* other = splitCamera.Get()) {
        if (Engine::Camera* theirs = other->GetEngineCamera()) {
            if (splitOrientation == CameraSplitOrientation::Overlay)
                theirs->depth = overlayDepthBackup;
            theirs->SetEnabled(false);
        }
    }
    splitCamera = nullptr;
    SetCameraRect();
}

}  // namespace Tavo
