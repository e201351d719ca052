/*
 * Ties the shared soundtrack code to the music list, the music sound type and the music fields of
 * the save data. Awake reads the pause setting once, after the base class has set itself up, so
 * later changes to the setting are not picked up here.
 */
#include "tavo/audio/Music.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

const std::vector<MusicStorage>& Music::Storages() const {
    // Static, so the returned reference outlives the call when there are no settings.
    static const std::vector<MusicStorage> none;
    SettingsManager* settings = KickStarter::settingsManager();
    return settings != nullptr ? settings->musicStorages : none;
}

void Music::Awake() {
    Soundtrack::Awake();
    soundType = SoundType::Music;
    SettingsManager* settings = KickStarter::settingsManager();
    playWhilePaused = settings != nullptr && settings->playMusicWhilePaused;
}

void Music::SaveMainData(MainData& mainData) {
    mainData.musicQueueData = CreateTimesampleString();
    mainData.lastMusicQueueData = CreateLastSoundtrackString();
    mainData.musicTimeSamples = CurrentSavedPosition();
    mainData.lastMusicTimeSamples = lastTimeSamples;
    mainData.oldMusicTimeSamples = CreateOldTimesampleString();
}

void Music::LoadMainData(const MainData& mainData) {
    // The positions come first and the queue strings last, unlike the order used when saving.
    LoadMainData(mainData.musicTimeSamples, mainData.oldMusicTimeSamples, mainData.lastMusicTimeSamples,
                 mainData.lastMusicQueueData, mainData.musicQueueData);
}

void Music::VisitFields(Engine::FieldVisitor& visitor) {
    Soundtrack::VisitFields(visitor);
    visitor.Field("autoEndOtherMusicWhenPlayed", autoEndOtherMusicWhenPlayed);
}

}  // namespace Tavo
