/*
 * Turns the clips of the camera and fade tracks into overrides on the main camera, frame by frame.
 * When a player is made, the camera track resolves its clips' constant IDs into handles; the mixer
 * then collects up to two counting clips per frame, chooses a pair of views and passes it to
 * SetTimelineOverride. The fade mixer does the same with a texture and its weight. Both release
 * their override when the timeline stops, so the main camera is not left with it.
 */
#include "tavo/camera/MainCameraTrack.h"

#include <vector>

#include "tavo/camera/GameCameraBase.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

namespace {

constexpr float kCountingWeight = 0.0001f;

// The pair of views one frame of a camera track asks for.
struct CameraMixChoice {
    _Camera* from = nullptr;
    _Camera* to = nullptr;
    float weight = 0.0f;
    float shake = 0.0f;
    // The camera the switch event reports: the later clip's, an entering lone clip's, else none.
    _Camera* current = nullptr;
};

// The values of one counting clip, copied for a single frame. ProcessFrame adds a shot only after
// its camera has resolved, so camera is not null here.
struct CountedShot {
    _Camera* camera = nullptr;
    double localTime = 0.0;
    double duration = 0.0;
    float weight = 0.0f;
    float shake = 0.0f;
};

// Earlier and later mean the order on the track, not the start time. Either may be null, and with
// both null the default choice makes SetTimelineOverride end the override.
CameraMixChoice ChooseCameraMix(const CountedShot* earlier, const CountedShot* later) {
    CameraMixChoice choice;
    if (earlier && later) {
        // Local time and then duration decide which camera the mix starts from. The weights are
        // mirrored to match: with shakes 4 and 8 and a later weight of 0.25, the first branch
        // gives 4 * 0.75 + 8 * 0.25 = 5 and the second, with weight 0.75, gives 8 * 0.25 + 4 *
        // 0.75 = 5.
        if (earlier->localTime < later->localTime ||
            (earlier->localTime == later->localTime && earlier->duration <= later->duration)) {
            choice.from = earlier->camera;
            choice.to = later->camera;
            choice.weight = later->weight;
            choice.shake = earlier->shake * (1.0f - choice.weight) + later->shake * choice.weight;
        } else {
            choice.from = later->camera;
            choice.to = earlier->camera;
            choice.weight = 1.0f - later->weight;
            choice.shake = later->shake * (1.0f - choice.weight) + earlier->shake * choice.weight;
        }
        choice.current = later->camera;
        return choice;
    }
    if (earlier) {
        // A lone clip leaves from null, so the main camera's own view is the other side of the
        // mix: weight 0.3 shows 30 percent of the clip's camera.
        choice.to = earlier->camera;
        choice.weight = earlier->weight;
        // A clip below full weight counts as leaving from its middle on. With a duration of 4,
        // weight 0.6 at local time 3 reports no current camera, so the switch event is raised as
        // the blend out begins.
        const bool entering = earlier->weight >= 1.0f || earlier->localTime < earlier->duration / 2.0;
        // A leaving clip's shake follows 1 - w as its own weight falls.
        choice.shake = entering ? earlier->shake * choice.weight : earlier->shake * (1.0f - choice.weight);
        choice.current = entering ? earlier->camera : nullptr;
    }
    return choice;
}

// Drives the main camera from the clips of one track. The cameras are matched to the frame's
// inputs by index, so the list must hold one entry per clip in the same order.
class MainCameraMixer final : public Engine::TrackPlayer {
public:
    MainCameraMixer(std::vector<Engine::Handle<_Camera>> cameras, bool callCustomEvents)
        : cameras_(std::move(cameras)), callCustomEvents_(callCustomEvents) {}

    void ProcessFrame(const Engine::TimelineFrame& frame) override {
        MainCamera* main = KickStarter::mainCamera();
        if (!main)
            return;
        CountedShot found[2];
        int count = 0;
        // The search ends at two counting clips; a third overlapping one has no influence on the
        // view.
        for (std::size_t i = 0; i < frame.inputs.size() && count < 2; ++i) {
            const Engine::TimelineClipInput& input = frame.inputs[i];
            const auto* shot = dynamic_cast<const MainCameraShot*>(input.clip);
            _Camera* camera = i < cameras_.size() ? cameras_[i].Get() : nullptr;
            if (!shot || !camera || !input.active || input.weight <= kCountingWeight)
                continue;
            found[count++] = {camera, input.localTime, shot->duration, input.weight, shot->shakeIntensity};
        }
        const CameraMixChoice choice =
            ChooseCameraMix(count > 0 ? &found[0] : nullptr, count > 1 ? &found[1] : nullptr);
        main->SetTimelineOverride(choice.from, choice.to, choice.weight, choice.shake);
        // Comparing with the camera of the previous frame raises the event once per change. The
        // new camera is remembered even when no event manager exists, so the change is not
        // reported later.
        if (callCustomEvents_ && choice.current != lastFrameCamera_.Get()) {
            if (EventManager* events = KickStarter::eventManager())
                events->Call_OnSwitchCamera(lastFrameCamera_.Get(), choice.current, 0.0f);
            lastFrameCamera_ = choice.current;
        }
    }

    void OnStopped(Engine::SceneObject*) override {
        // Forgetting the camera lets a replay report its first camera again. Stopping itself
        // raises no switch event.
        lastFrameCamera_ = nullptr;
        if (MainCamera* main = KickStarter::mainCamera())
            main->ReleaseTimelineOverride();
    }

private:
    std::vector<Engine::Handle<_Camera>> cameras_;
    bool callCustomEvents_ = false;
    Engine::Handle<_Camera> lastFrameCamera_;
};

class CameraFadeMixer final : public Engine::TrackPlayer {
public:
    void ProcessFrame(const Engine::TimelineFrame& frame) override {
        MainCamera* main = KickStarter::mainCamera();
        if (!main)
            return;
        const Engine::Texture* texture = nullptr;
        float weight = 0.0f;
        int count = 0;
        for (const Engine::TimelineClipInput& input : frame.inputs) {
            const auto* shot = dynamic_cast<const CameraFadeShot*>(input.clip);
            const Engine::Texture* overlay = shot ? shot->overlayTexture.Get() : nullptr;
            if (!overlay || !input.active || input.weight <= kCountingWeight)
                continue;
            // The second counting clip replaces the first, so overlapping fades are not mixed:
            // only the later one on the track is shown, at its own weight.
            texture = overlay;
            weight = input.weight;
            if (++count == 2)
                break;
        }
        // Without a counting clip the texture is still null, which ends the fade override for this
        // frame.
        main->SetTimelineFadeOverride(texture, weight);
    }

    void OnStopped(Engine::SceneObject*) override {
        if (MainCamera* main = KickStarter::mainCamera())
            main->ReleaseTimelineFadeOverride();
    }
};

}  // namespace

void MainCameraShot::VisitFields(Engine::FieldVisitor& v) {
    TimelineClip::VisitFields(v);
    v.Field("gameCamera", gameCamera);
    v.Field("shakeIntensity", shakeIntensity);
    v.Field("callCustomEvents", callCustomEvents);
}

std::unique_ptr<Engine::TrackPlayer> MainCameraTrack::CreatePlayer() const {
    std::vector<Engine::Handle<_Camera>> cameras;
    StateHandler* handler = KickStarter::stateHandler();
    for (const std::unique_ptr<Engine::TimelineClip>& clip : clips) {
        auto* shot = dynamic_cast<MainCameraShot*>(clip.get());
        // The method is const, but the clips are held by pointer and can still be written to.
        if (shot)
            shot->callCustomEvents = callCustomEvents;
        _Camera* camera = (shot && handler)
                              ? handler->GetConstantIDManager().GetComponent<_Camera>(shot->gameCamera, true)
                              : nullptr;
        // Clips that are no camera shot or whose camera is not found add an empty handle; skipping
        // them would shift the indices the mixer relies on.
        cameras.emplace_back(camera);
    }
    return std::make_unique<MainCameraMixer>(std::move(cameras), callCustomEvents);
}

void MainCameraTrack::VisitFields(Engine::FieldVisitor& v) {
    TimelineTrack::VisitFields(v);
    v.Field("callCustomEvents", callCustomEvents);
}

void CameraFadeShot::VisitFields(Engine::FieldVisitor& v) {
    TimelineClip::VisitFields(v);
    v.Field("overlayTexture", overlayTexture);
}

std::unique_ptr<Engine::TrackPlayer> CameraFadeTrack::CreatePlayer() const {
    return std::make_unique<CameraFadeMixer>();
}

}  // namespace Tavo
