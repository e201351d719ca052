/*
 * Saves a video player's state and brings it back despite the player's own delays. LoadData first
 * restores the clip, then applies playing state and time through VideoApplyState, either at once
 * or from the Prepare callback when the player is not prepared yet. A player that has to end up
 * paused but has not started is handed to VideoPauseOnceStarted, which waits for it over a few
 * frames. Handles carry the player across these waits, since it may be destroyed meanwhile.
 */
#include "tavo/levelstorage/RememberVideoPlayer.h"

#include "engine/scene/ContentStore.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Tasks.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

// A player only starts at its next update; a paused one is paused once it has started.
Engine::Task VideoPauseOnceStarted(Engine::Handle<Engine::VideoPlayer> handle, double time) {
    // Gives up after ten frames, so a video that does not start cannot keep the task alive for
    // good.
    for (int frame = 0; frame < 10; ++frame) {
        // Fetched again after each wait, because the player can be destroyed between frames.
        Engine::VideoPlayer* player = handle.Get();
        if (!player)
            co_return;
        if (player->IsPlaying()) {
            player->SetTime(time);
            player->Pause();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void VideoApplyState(Engine::VideoPlayer& player, bool isPlaying, double time, bool loadTime) {
    if (loadTime)
        player.SetTime(time);
    if (isPlaying) {
        player.Play();
    } else if (time <= 0.0) {
        // The recorded time decides this even when loadTime is off: not playing at 0 means
        // stopped, while not playing at 12.5 means paused.
        player.Stop();
    } else if (player.IsPlaying() || player.IsPaused()) {
        player.Play();
        player.Pause();
    } else if (Engine::TaskScheduler* scheduler = Engine::Tasks::Current()) {
        player.Play();
        scheduler->Start(VideoPauseOnceStarted(Engine::Handle<Engine::VideoPlayer>(&player),
                                               loadTime ? time : player.GetTime()),
                         Engine::WorkOwner(player), player.GetSceneObject().GetName());
    }
}

}  // namespace

std::string RememberVideoPlayer::SaveData() {
    RememberRecord record = NewRecord();
    const auto* player = GetComponent<Engine::VideoPlayer>();
    record.Set("isPlaying", player && player->IsPlaying());
    // LoadData goes by currentTime and does not ask for this field.
    record.Set("currentFrame", player ? static_cast<int>(player->GetFrame()) : 0);
    record.Set("currentTime", player ? player->GetTime() : 0.0);
    std::string clipID;
    if (player && saveClipAsset && player->clip.Get())
        clipID = kAssetTypeName + player->clip.Get()->GetResourceName();
    record.Set("clipAssetID", clipID);
    return record.Text();
}

void RememberVideoPlayer::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record =
        ReadRecord(stringData, "VideoPlayerData", {"isPlaying", "currentTime", "clipAssetID"});
    auto* player = GetComponent<Engine::VideoPlayer>();
    bool isPlaying = false;
    double time = 0.0;
    std::string clipID;
    if (!record || !player || !record->Get("isPlaying", isPlaying) || !record->Get("currentTime", time) ||
        !record->Get("clipAssetID", clipID))
        return;
    const std::string prefix = kAssetTypeName;
    // A clip named "Intro" is stored as "VideoClipIntro"; cutting the 9 characters of the prefix
    // gives the name back. An empty ID, or the prefix alone, leaves the player's clip as it is.
    if (saveClipAsset && clipID.compare(0, prefix.size(), prefix) == 0 && clipID.size() > prefix.size()) {
        const std::string name = clipID.substr(prefix.size());
        Engine::ContentStore* store = ResourceStore();
        if (auto* clip = store && store->Exists(name) ? store->Load<Engine::VideoClip>(name) : nullptr)
            player->clip = clip;
        else
            TavoDebug::LogWarning("Cannot restore the video clip of '" + GetSceneObject().GetName() +
                                      "': no clip is named '" + name + "'.",
                                  this);
    }
    if (player->IsPrepared()) {
        VideoApplyState(*player, isPlaying, time, loadTime);
        return;
    }
    const Engine::Handle<Engine::VideoPlayer> handle(player);
    const bool applyTime = loadTime;
    // The callback may run after this component is gone, so it holds copies and a handle instead
    // of a pointer to this object.
    player->Prepare([handle, isPlaying, time, applyTime] {
        if (Engine::VideoPlayer* prepared = handle.Get())
            VideoApplyState(*prepared, isPlaying, time, applyTime);
    });
}

void RememberVideoPlayer::VisitFields(Engine::FieldVisitor& v) {
    Remember::VisitFields(v);
    v.Field("saveClipAsset", saveClipAsset);
    v.Field("loadTime", loadTime);
    v.Field("playAfterLoad", playAfterLoad);
}

}  // namespace Tavo
