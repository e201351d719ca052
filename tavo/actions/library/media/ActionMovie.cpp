/*
 * Drives a VideoPlayer component from an action list: it plays, prepares, pauses or stops a clip
 * and can wait for it to end. AssignValues picks the scene object, and Player looks the component
 * up afresh on each call, so a player that vanishes during a wait is noticed. Run starts the clip
 * on its first call and polls it on later ones, with isRunning marking the difference.
 */
#include "tavo/actions/library/media/ActionMovie.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::MovieClipMethod>::Names() {
    static constexpr EnumName names[] = {{0, "Play"}, {1, "Pause"}, {2, "Stop"}};
    return names;
}
}  // namespace Engine

namespace Tavo {

ActionMovie::ActionMovie() {
    category = ActionCategory::Engine;
    title = "Play movie clip";
    description = "Plays movie clips either on a Texture, or full-screen.";
}

void ActionMovie::AssignValues(ParameterList* parameters) {
    runtimeObject_ = videoPlayer.Resolve(parameters);
    if (!runtimeObject_) {
        // Without a named object, the scene's first video player.
        if (auto* found = Engine::World::Instance().FindObjectOfType<Engine::VideoPlayer>())
            runtimeObject_ = &found->GetSceneObject();
    }
}

Engine::VideoPlayer* ActionMovie::Player() const {
    Engine::SceneObject* object = runtimeObject_.Get();
    return object ? object->GetComponent<Engine::VideoPlayer>() : nullptr;
}

float ActionMovie::Run() {
    Engine::VideoPlayer* player = Player();
    if (!player) {
        // Clearing the flag ends a wait whose player has disappeared, so a later Run starts
        // afresh.
        isRunning = false;
        LogWarning("Cannot play video - no Video Player found!");
        return 0.0f;
    }
    if (isRunning) {
        // The key is read only on repeat calls, so a press on the frame that starts the clip does
        // not end it. An input name that is not found counts as not pressed.
        if (canSkip && !skipKey.empty() &&
            Engine::Input::Current().Named().FindButtonDown(skipKey).value_or(false)) {
            player->Stop();
            isRunning = false;
            return 0.0f;
        }
        // An unprepared clip may not be playing yet, so it counts as unfinished; testing IsPlaying
        // alone could end the wait before the first picture.
        if (player->IsPlaying() || !player->IsPrepared())
            return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    switch (movieClipMethod) {
        case MovieClipMethod::Pause:
            player->Pause();
            return 0.0f;
        case MovieClipMethod::Stop:
            player->Stop();
            return 0.0f;
        case MovieClipMethod::Play:
            break;
    }
    if (newClip)
        player->clip.Set(newClip.Get());
    // Checked after the swap, so a player without a clip of its own is fine as long as newClip is
    // set.
    if (!player->clip) {
        LogWarning("Cannot play video - " + player->GetSceneObject().GetName() + " has no video clip set!");
        return 0.0f;
    }
    // The sense is reversed: pauseWithGame true gives unscaledTime false, which ties the clip to
    // game time.
    player->unscaledTime = !pauseWithGame;
    if (prepareOnly) {
        player->Prepare();
        return 0.0f;
    }
    player->Play();
    if (!willWait)
        return 0.0f;
    // The clip has already started and keeps looping; only the wait is dropped, since it would
    // have no end.
    if (player->isLooping) {
        LogWarning("Cannot wait for " + player->GetSceneObject().GetName() +
                   " to finish because it is looping!");
        return 0.0f;
    }
    isRunning = true;
    return defaultPauseTime;
}

void ActionMovie::Skip() {
    isRunning = false;
    Engine::VideoPlayer* player = Player();
    if (!player)
        return;
    // A skipped pause still pauses, leaving the current picture in place rather than stopping the
    // clip.
    if (movieClipMethod == MovieClipMethod::Pause) {
        player->Pause();
        return;
    }
    // A skipped clip has played: nothing stays on screen.
    if (!prepareOnly)
        player->Stop();
}

void ActionMovie::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    videoPlayer.VisitFields(v, "videoPlayer", "constantID", "parameterID");
    v.Field("movieClipMethod", movieClipMethod);
    v.Field("newClip", newClip);
    v.Field("prepareOnly", prepareOnly);
    v.Field("pauseWithGame", pauseWithGame);
    v.Field("canSkip", canSkip);
    v.Field("skipKey", skipKey);
}

}  // namespace Tavo
