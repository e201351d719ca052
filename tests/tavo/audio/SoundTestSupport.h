#pragma once
// A headless game (the kernel fixture's content) with clips made in memory, a music track list in
// the settings, and helpers to make Sounds and soundtrack engines on new objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "tavo/audio/Music.h"
#include "tavo/audio/Sound.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

class SoundFixture : public FrameworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A silent mono clip of `seconds` at 48 kHz (kept by the fixture).
    Engine::AudioClip* MakeClip(double seconds, const std::string& name);
    // Adds a track to the settings' music list.
    void AddMusicTrack(int id, Engine::AudioClip* clip, float relativeVolume = 1.0f);
    // A Sound of `type` with a channel holding `clip`, on a new object.
    Tavo::Sound* MakeSound(const std::string& name, Tavo::SoundType type, Engine::AudioClip* clip);
    // A Music engine with its crossfade child, on a new object.
    Tavo::Music* MakeMusic();
    void Frame() { RunFrames(1); }

    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
};

}  // namespace TavoTest
