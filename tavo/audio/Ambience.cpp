/*
 * Ties the shared soundtrack code to the ambience list in the settings and to the ambience fields
 * of the save data. Saving and loading must use the same five fields, since queue strings and
 * sample positions together describe one playback state.
 */
#include "tavo/audio/Ambience.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

const std::vector<MusicStorage>& Ambience::Storages() const {
    // Static, so the returned reference stays valid without a settings manager.
    static const std::vector<MusicStorage> none;
    SettingsManager* settings = KickStarter::settingsManager();
    return settings != nullptr ? settings->ambienceStorages : none;
}

void Ambience::Awake() {
    Soundtrack::Awake();
    soundType = SoundType::SFX;
    playWhilePaused = false;
}

void Ambience::SaveMainData(MainData& mainData) {
    mainData.ambienceQueueData = CreateTimesampleString();
    mainData.lastAmbienceQueueData = CreateLastSoundtrackString();
    mainData.ambienceTimeSamples = CurrentSavedPosition();
    mainData.lastAmbienceTimeSamples = lastTimeSamples;
    mainData.oldAmbienceTimeSamples = CreateOldTimesampleString();
}

void Ambience::LoadMainData(const MainData& mainData) {
    LoadMainData(mainData.ambienceTimeSamples, mainData.oldAmbienceTimeSamples,
                 mainData.lastAmbienceTimeSamples, mainData.lastAmbienceQueueData,
                 mainData.ambienceQueueData);
}

}  // namespace Tavo
