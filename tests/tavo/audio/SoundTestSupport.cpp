/*
 * Opens the kernel game's Start scene for each test and builds the clips, tracks, Sounds and Music
 * engines the tests ask for. Clips belong to the fixture, while objects belong to the World and
 * tracks to the settings manager. The volume state is shared by the whole process, so it is reset
 * on both sides of a test.
 */
#include "tests/tavo/audio/SoundTestSupport.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tavo/audio/MusicCrossfade.h"
#include "tavo/audio/SoundVolumes.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace TavoTest {

void SoundFixture::SetUp() {
    Tavo::SoundVolumes::Reset();
    ASSERT_TRUE(OpenContent("kernel/game"));
    ASSERT_TRUE(OpenScene("Start"));
    Frame();
}

void SoundFixture::TearDown() {
    // The tracks refer to clips that die with the fixture, so they are dropped here; the manager
    // may be null if SetUp stopped early.
    if (Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager())
        settings->musicStorages.clear();
    Tavo::SoundVolumes::Reset();
}

Engine::AudioClip* SoundFixture::MakeClip(double seconds, const std::string& name) {
    // The fraction is cut off: 0.25 s gives 12000 samples.
    const auto frames = static_cast<std::size_t>(seconds * 48000.0);
    clips.push_back(Engine::AudioClip::FromSamples(std::vector<float>(frames, 0.0f), 1, 48000, name));
    return clips.back().get();
}

void SoundFixture::AddMusicTrack(int id, Engine::AudioClip* clip, float relativeVolume) {
    Tavo::MusicStorage storage;
    storage.ID = id;
    storage.audioClip.Set(clip);
    storage.relativeVolume = relativeVolume;
    Tavo::KickStarter::settingsManager()->musicStorages.push_back(storage);
}

Tavo::Sound* SoundFixture::MakeSound(const std::string& name, Tavo::SoundType type, Engine::AudioClip* clip) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject(name);
    auto* channel = object->AddComponent<Engine::AudioChannel>();
    channel->playOnStart = false;
    channel->SetClip(clip);
    auto* sound = object->AddComponent<Tavo::Sound>();
    sound->soundType = type;
    // The target volume depends on soundType, so the type is set first; the snap then skips any
    // smoothing towards it.
    sound->SetMaxVolume();
    sound->SnapSmoothVolume();
    return sound;
}

Tavo::Music* SoundFixture::MakeMusic() {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("MusicEngine");
    object->AddComponent<Engine::AudioChannel>()->playOnStart = false;
    Engine::SceneObject* child = Engine::World::Instance().CreateObject("Crossfader", nullptr, object);
    child->AddComponent<Engine::AudioChannel>()->playOnStart = false;
    child->AddComponent<Tavo::MusicCrossfade>();
    return object->AddComponent<Tavo::Music>();
}

}  // namespace TavoTest
