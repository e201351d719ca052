#pragma once
// Music: the music soundtrack engine, made from the template "MusicEngine" as a child of the main
// loop's object. Plays the settings' musicStorages; follows the music volume; keeps playing while
// the game is paused when the settings' playMusicWhilePaused is set.
//
// Fields (data names): autoEndOtherMusicWhenPlayed (true: starting a track fades out every other
// playing Music-type Sound), plus those of Soundtrack.

#include "tavo/audio/Soundtrack.h"

namespace Tavo {

class Music final : public Soundtrack {
public:
    bool autoEndOtherMusicWhenPlayed = true;

    bool EndsOthers() const override { return autoEndOtherMusicWhenPlayed; }
    const std::vector<MusicStorage>& Storages() const override;
    bool IsMusic() const override { return true; }

    void Awake() override;
    void SaveMainData(MainData& mainData) override;
    void LoadMainData(const MainData& mainData) override;
    using Soundtrack::LoadMainData;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    const char* Kind() const override { return "music"; }
};

}  // namespace Tavo
