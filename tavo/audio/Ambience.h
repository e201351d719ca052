#pragma once
// Ambience: the ambience soundtrack engine, made from the template "AmbienceEngine" as a child of
// the main loop's object. Plays the settings' ambienceStorages; counts as sound effects (the sfx
// volume and ducking apply) and holds while the game is paused.

#include "tavo/audio/Soundtrack.h"

namespace Tavo {

class Ambience final : public Soundtrack {
public:
    const std::vector<MusicStorage>& Storages() const override;

    void Awake() override;
    void SaveMainData(MainData& mainData) override;
    void LoadMainData(const MainData& mainData) override;
    using Soundtrack::LoadMainData;

protected:
    const char* Kind() const override { return "ambience"; }
};

}  // namespace Tavo
