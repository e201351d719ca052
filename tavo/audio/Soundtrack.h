#pragma once
// Soundtrack: the base of the Music and Ambience engines. Plays numbered tracks from a track list
// (MusicStorage) with a queue (entry 0 is the current track), fades, crossfades on a second
// channel (MusicCrossfade on a child object named "Crossfader"), a looping overlap, remembered play
// positions per track, resuming of the last stopped queue, and its saved texts.
//
// Fields (data names): loadFadeTime (0; the fade-in when the saved track resumes after a load),
// plus those of Sound.

#include <string>
#include <vector>

#include "tavo/audio/Sound.h"
#include "tavo/audio/SoundtrackRecords.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/SettingsRecords.h"

namespace Tavo {

class MusicCrossfade;

class Soundtrack : public Sound, public ISoundtrack {
public:
    float loadFadeTime = 0.0f;
    std::vector<QueuedSoundtrack> queuedSoundtrack;
    std::vector<QueuedSoundtrack> lastQueuedSoundtrack;
    std::vector<SoundtrackSample> oldSoundtrackSamples;
    int lastTimeSamples = 0;
    float delayTime = 0.0f;
    int delayAudioID = -1;
    float delayFadeTime = 0.0f;
    bool delayLoop = false;
    bool delayResumeIfPlayedBefore = false;
    int delayNewTrackTimeSamples = 0;
    bool wasPlayingLastFrame = false;

    virtual bool EndsOthers() const { return false; }
    virtual const std::vector<MusicStorage>& Storages() const = 0;
    virtual bool IsMusic() const { return false; }

    // The result is how long a caller that waits should wait.
    float Play(int trackID, bool loop, bool isQueued, float fadeTime, bool resumeIfPlayedBefore = false,
               int newTrackTimeSamples = 0, float loopingOverlapTime = 0.0f);
    float Crossfade(int trackID, bool loop, bool isQueued, float fadeTime, bool resumeIfPlayedBefore = false,
                    int newTrackTimeSamples = 0, float loopingOverlapTime = 0.0f);
    float StopAll(float fadeTime, bool storeCurrentIndex);
    float ForceStopAll(float fadeTime, bool storeCurrentIndex);
    float ResumeLastQueue(float fadeTime, bool playFromStart);
    void Resume(int timeSamples, float fadeTime);

    int GetCurrentTrackID() const;
    const MusicStorage* GetSoundtrack(int ID) const;
    int GetSoundtrackSample(int trackID) const;
    void SetSoundtrackSample(int trackID, int timeSample);
    void ClearSoundtrackSample(int trackID);
    void StoreSoundtrackSampleByIndex(std::size_t index);
    void SyncTrackWithCurrent(int trackID, int sampleOffset);
    void SetRelativeVolume(float volume);

    std::string CreateTimesampleString() const { return WriteSoundtrackQueue(queuedSoundtrack); }
    std::string CreateLastSoundtrackString() const { return WriteSoundtrackQueue(lastQueuedSoundtrack); }
    std::string CreateOldTimesampleString() const { return WriteSoundtrackSamples(oldSoundtrackSamples); }
    void LoadMainData(int timeSamples, const std::string& oldTimeSamples, int lastTimeSamples_,
                      const std::string& lastQueueData, const std::string& queueData);
    using ISoundtrack::LoadMainData;
    int LastTimeSamples() const { return lastTimeSamples; }
    // The play position saved for entry 0: its clip on the channel and playing, else 0.
    int CurrentSavedPosition();

    void _Update() override;
    void Awake() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    MusicCrossfade* Crossfader();

protected:
    // "music" or "ambience", for messages.
    virtual const char* Kind() const = 0;

private:
    float HandlePlay(int trackID, bool loop, bool isQueued, float fadeTime, bool isCrossfade,
                     bool resumeIfPlayedBefore, int newTrackTimeSamples, float loopingOverlapTime);
    Engine::AudioClip* ClipOf(const MusicStorage* track) const;
    void FadeOutThenIn(const MusicStorage& track, float fadeTime, bool loop, bool resumeIfPlayedBefore,
                       int newTrackTimeSamples);
    void AfterDelay();
    void ClearSoundtrackQueue();
    void StartEntry(const QueuedSoundtrack& entry, float fadeTime, bool crossfade);
    void UpdateQueue();
    // Past (length − lead) / length of the current clip; false for a clip of length 0.
    bool PastLeadPoint(float leadSeconds);
    void EndOthers();

    MusicCrossfade* crossfade_ = nullptr;
};

}  // namespace Tavo
