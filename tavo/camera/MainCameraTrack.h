#pragma once
// Timeline tracks that drive the main camera in cutscenes.
//
// MainCameraTrack: its MainCameraShot clips each name a game camera (by constant ID) and a shake
// intensity. While clips play, the main camera shows the view mixed from the cameras of the (at
// most two) overlapping clips by their weights, instead of its own game camera's; with
// callCustomEvents, OnSwitchCamera(from, to, 0) is raised whenever the current timeline camera
// changes. When the timeline stops, the main camera's own camera takes over again.
//
// CameraFadeTrack: its CameraFadeShot clips each name an overlay texture, drawn over the whole
// screen at the clip's weight while it plays.
//
//     {"type": "MainCameraTrack", "name": "Camera", "callCustomEvents": true,
//      "clips": [{"type": "MainCameraShot", "start": 0, "duration": 2, "easeOut": 0.5, "gameCamera": 12}]}
//     {"type": "CameraFadeTrack", "name": "Fade",
//      "clips": [{"type": "CameraFadeShot", "start": 1, "duration": 1, "easeIn": 0.5, "overlayTexture":
//      "Art/Black"}]}
//
// A clip counts in a frame when its camera (texture) is set, its weight is above 0.0001 and the
// timeline plays.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/timeline/TimelineTrack.h"

namespace Tavo {

class _Camera;

class MainCameraShot final : public Engine::TimelineClip {
public:
    // The constant ID of the game camera; resolved when the timeline starts playing.
    int gameCamera = 0;
    float shakeIntensity = 0.0f;
    // Overwritten by the track's value when the track's player is made.
    bool callCustomEvents = false;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

class MainCameraTrack final : public Engine::TimelineTrack {
public:
    bool callCustomEvents = false;

    std::unique_ptr<Engine::TrackPlayer> CreatePlayer() const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

class CameraFadeShot final : public Engine::TimelineClip {
public:
    Engine::AssetRef<Engine::Texture> overlayTexture;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

class CameraFadeTrack final : public Engine::TimelineTrack {
public:
    std::unique_ptr<Engine::TrackPlayer> CreatePlayer() const override;
};

}  // namespace Tavo
