#pragma once
// Music: the music soundtrack engine, made from the template "MusicEngine" as a child of the main
// loop's object. Its queue arrives with the audio subsystem; until then it adds nothing to saves.

#include "engine/core/Component.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/services/AudioServices.h"

namespace Tavo {

class Music final : public Engine::Component, public ISoundtrack {
public:
    void SaveMainData(MainData& mainData) override { (void)mainData; }
    void LoadMainData(const MainData& mainData) override { (void)mainData; }
};

}  // namespace Tavo
