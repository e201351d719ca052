// The mixer's cost: 32 channels summed into one 1024-frame block of 48 kHz stereo (about 21 ms
// of sound; the block must take far less than that), at pitch 1 and at uneven pitches, and the
// main thread's per-frame exchange with 32 playing channels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/World.h"

namespace {

constexpr int kBenchChannels = 32;
constexpr int kBenchBlockFrames = 1024;

std::unique_ptr<Engine::AudioClip> BenchTone(int channels, int sampleRate) {
    std::vector<float> samples(static_cast<std::size_t>(sampleRate * 4 * channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f * std::sin(static_cast<float>(i) * 0.01f);
    return Engine::AudioClip::FromSamples(std::move(samples), channels, sampleRate);
}

void MixThirtyTwoChannels(benchmark::State& state, bool unevenPitch) {
    Engine::VoiceMixer mixer(Engine::AudioFormat{48000, 2});
    auto mono = BenchTone(1, 22050);
    auto stereo = BenchTone(2, 44100);
    std::vector<Engine::VoiceCommand> commands;
    for (int i = 0; i < kBenchChannels; ++i) {
        const Engine::AudioClip& clip = i % 2 ? *stereo : *mono;
        Engine::VoiceCommand command;
        command.kind = Engine::VoiceCommandKind::Start;
        command.voice = static_cast<Engine::VoiceId>(i + 1);
        command.seq = 1;
        command.params.loop = true;
        command.params.gain = 0.03f;
        command.params.pitch = unevenPitch ? 0.8f + 0.013f * static_cast<float>(i) : 1.0f;
        command.source = std::make_unique<Engine::VoiceSource>(clip.DecodedSamples());
        commands.push_back(std::move(command));
    }
    mixer.Submit(commands);
    std::vector<float> block(kBenchBlockFrames * 2);
    for (auto _ : state) {
        mixer.Mix(block.data(), kBenchBlockFrames);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * kBenchBlockFrames * kBenchChannels);
    state.counters["block_ms_budget"] = 1000.0 * kBenchBlockFrames / 48000.0;
}

void BM_Mix32ChannelsAtPitchOne(benchmark::State& state) {
    MixThirtyTwoChannels(state, false);
}
BENCHMARK(BM_Mix32ChannelsAtPitchOne);

void BM_Mix32ChannelsAtUnevenPitches(benchmark::State& state) {
    MixThirtyTwoChannels(state, true);
}
BENCHMARK(BM_Mix32ChannelsAtUnevenPitches);

// The main thread's share of a frame: reading the report into 32 channels, then turning their
// settings (volume changing every frame) into commands; the silent device mixes 1/60 s.
void BM_FrameExchangeWith32Channels(benchmark::State& state) {
    Engine::World& world = Engine::World::Instance();
    Engine::AudioSystem audio;
    auto clip = BenchTone(1, 48000);
    std::vector<Engine::AudioChannel*> channels;
    for (int i = 0; i < kBenchChannels; ++i) {
        auto* channel = world.CreateObject("Channel")->AddComponent<Engine::AudioChannel>();
        channel->loop = true;
        channel->SetClip(clip.get());
        channel->Play();
        channels.push_back(channel);
    }
    float volume = 0.5f;
    for (auto _ : state) {
        audio.BeginFrame();
        volume = volume > 0.9f ? 0.1f : volume + 0.01f;
        for (Engine::AudioChannel* channel : channels)
            channel->volume = volume;
        audio.EndFrame(1.0 / 60.0);
    }
    world.Reset();
}
BENCHMARK(BM_FrameExchangeWith32Channels);

}  // namespace

BENCHMARK_MAIN();
