#pragma once
// Ambience: the ambience soundtrack engine, made from the template "AmbienceEngine" as a child of the
// main loop's object. Its queue arrives with the audio subsystem.

#include "engine/core/Component.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/services/AudioServices.h"

namespace Tavo {

class Ambience final : public Engine::Component, public ISoundtrack {
public:
    void SaveMainData(MainData& mainData) override { (void)mainData; }
    void LoadMainData(const MainData& mainData) override { (void)mainData; }
};

}  // namespace Tavo
