// Timelines: clip weights with eases, overlapping clips as mixer inputs, play / pause / stop and
// wrap modes, notifications, evaluation while stopped, bindings, custom track kinds from JSON.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/timeline/TimelineTypes.h"

namespace Engine {
namespace {

// What the recording track's player was told, shared with the test.
struct TimelineRecord {
    // Builds up in call order until a test clears it, whereas the two lists below are replaced at
    // each processed frame.
    std::vector<std::string> events;
    // In the order of the frame's inputs, so index 0 is the first clip and index 1 the second in
    // the fixture's track.
    std::vector<float> lastWeights;
    std::vector<double> lastLocalTimes;
    SceneObject* lastBinding = nullptr;
    int frames = 0;
};

// Copies what it is told into a record it holds by reference, so the record must outlive the
// player.
class RecordingTrackPlayer final : public TrackPlayer {
public:
    explicit RecordingTrackPlayer(TimelineRecord& record) : record_(record) {}
    void OnClipStarted(const TimelineFrame& frame, const TimelineClipInput& input) override {
        // Four characters keep two decimals for times below 10, cut and not rounded: 1.25 prints
        // as "1.250000" and becomes "1.25".
        record_.events.push_back("start " + input.clip->name + " at " +
                                 std::to_string(frame.time).substr(0, 4));
    }
    void ProcessFrame(const TimelineFrame& frame) override {
        ++record_.frames;
        record_.lastBinding = frame.binding;
        record_.lastWeights.clear();
        record_.lastLocalTimes.clear();
        for (const TimelineClipInput& input : frame.inputs) {
            record_.lastWeights.push_back(input.weight);
            record_.lastLocalTimes.push_back(input.localTime);
        }
    }
    void OnStopped(SceneObject*) override { record_.events.push_back("stopped"); }

private:
    TimelineRecord& record_;
};

// CreatePlayer takes no arguments, and tracks read from JSON are built by the registry, so the
// record reaches the players through this pointer. It is null outside SetUp and TearDown, and
// CreatePlayer dereferences it without a check.
TimelineRecord* gTimelineRecord = nullptr;

class RecordingTrack final : public TimelineTrack {
public:
    std::unique_ptr<TrackPlayer> CreatePlayer() const override {
        return std::make_unique<RecordingTrackPlayer>(*gTimelineRecord);
    }
};

// The clip covers start to start + duration, and the eases lie inside that span.
std::unique_ptr<TimelineClip> MakeTimelineClip(std::string name, double start, double duration,
                                               double easeIn = 0, double easeOut = 0) {
    auto clip = std::make_unique<TimelineClip>();
    clip->name = std::move(name);
    clip->start = start;
    clip->duration = duration;
    clip->easeIn = easeIn;
    clip->easeOut = easeOut;
    return clip;
}

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTimelineRecord = &record;
        // The world is one shared instance, so objects from an earlier test have to go before the
        // scene is built.
        world.Reset();
        scene = world.CreateScene("Timeline");
        auto track = std::make_unique<RecordingTrack>();
        track->name = "Speech";
        // Two clips that overlap from 1 to 2: the first eases out, the second eases in.
        track->clips.push_back(MakeTimelineClip("first", 0, 2, 0, 1));
        track->clips.push_back(MakeTimelineClip("second", 1, 2, 1, 0));
        asset.tracks.push_back(std::move(track));
        speaker = world.CreateObject("Speaker", scene);
        director = world.CreateObject("Director", scene)->AddComponent<TimelineDirector>();
        director->timeline.Set(&asset);
        // Bindings are keyed by track name, so this must match the name given to the track above.
        director->SetBinding("Speech", speaker);
    }
    void TearDown() override {
        // Runs while the asset and the record, both fixture members, still exist.
        world.Reset();
        gTimelineRecord = nullptr;
    }

    TimelineRecord record;
    World& world = World::Instance();
    Scene* scene = nullptr;
    TimelineAsset asset;
    SceneObject* speaker = nullptr;
    TimelineDirector* director = nullptr;
};

TEST(TimelineClipWeight, EasesRiseAndFallLinearly) {
    const auto clip = MakeTimelineClip("c", 2, 4, 1, 2);
    struct WeightCase {
        double time;
        float weight;
    };
    // The clip runs from 2 to 6. It rises over 1 and falls over 2, so 2.5 gives 0.5 / 1, 5 gives 1
    // / 2 and 5.9 gives 0.1 / 2 = 0.05.
    const WeightCase cases[] = {{1.9, 0}, {2, 0},    {2.5, 0.5f},  {3, 1},
                                {4, 1},   {5, 0.5f}, {5.9, 0.05f}, {6, 0}};
    for (const WeightCase& c : cases)
        EXPECT_NEAR(clip->WeightAt(c.time), c.weight, 1e-5f) << "at " << c.time;
    // Eases longer than the clip: the smaller of the two counts.
    const auto shortClip = MakeTimelineClip("s", 0, 1, 1, 1);
    EXPECT_NEAR(shortClip->WeightAt(0.5), 0.5f, 1e-5f);
    // The rise alone would give 0.75 here and the fall 0.25.
    EXPECT_NEAR(shortClip->WeightAt(0.75), 0.25f, 1e-5f);
}

TEST_F(TimelineTest, OverlappingClipsReachThePlayerWithTheirWeights) {
    director->Play(0.5);
    // Play processes a frame at once, before any Advance. The second clip has not begun but is
    // already an input, with weight 0.
    EXPECT_EQ(record.lastWeights, (std::vector<float>{1, 0}));
    director->Advance(1.0);  // 1.5: half-way through the overlap
    EXPECT_NEAR(record.lastWeights[0], 0.5f, 1e-5f);
    EXPECT_NEAR(record.lastWeights[1], 0.5f, 1e-5f);
    // Local time counts from the clip's own start: 1.5 - 1.
    EXPECT_NEAR(record.lastLocalTimes[1], 0.5, 1e-9);
    director->Advance(0.25);  // 1.75
    EXPECT_NEAR(record.lastWeights[0], 0.25f, 1e-5f);
    EXPECT_NEAR(record.lastWeights[1], 0.75f, 1e-5f);
    director->Advance(0.75);  // 2.5: only the second
    // The first clip ended at 2 but keeps its place with weight 0, so the indexes stay put.
    EXPECT_EQ(record.lastWeights, (std::vector<float>{0, 1}));
    EXPECT_EQ(record.lastBinding, speaker);
}

TEST_F(TimelineTest, ClipsAreAnnouncedAsTheyStartAndTheEndStops) {
    int stoppedCount = 0;
    std::vector<std::string> started;
    director->Stopped().Subscribe([&] { ++stoppedCount; });
    director->ClipStarted().Subscribe([&](const TimelineTrack& track, const TimelineClip& clip) {
        started.push_back(track.name + "/" + clip.name);
    });
    // The duration is the latest clip end, 1 + 2.
    EXPECT_DOUBLE_EQ(director->Duration(), 3);
    director->Play();
    EXPECT_TRUE(director->IsPlaying());
    director->Advance(0.5);
    director->Pause();
    // A paused director ignores this, so the time stays at 0.5.
    director->Advance(5);
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.5);
    EXPECT_TRUE(director->IsPaused());
    director->Resume();
    // 0.5 + 0.75 = 1.25 passes the second clip's start at 1. The event carries the time of the
    // frame that found it, not the clip's start.
    director->Advance(0.75);
    // 4.25 lies past the end at 3; with the wrap mode left at its default, playback stops and the
    // time goes back to 0.
    director->Advance(3);
    EXPECT_EQ(record.events,
              (std::vector<std::string>{"start first at 0.00", "start second at 1.25", "stopped"}));
    EXPECT_EQ(started, (std::vector<std::string>{"Speech/first", "Speech/second"}));
    EXPECT_EQ(stoppedCount, 1);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->GetTime(), 0);

    // Playing from inside a clip announces it; Stop tells the players once.
    record.events.clear();
    director->Play(2.5);
    director->Stop();
    director->Stop();
    EXPECT_EQ(record.events, (std::vector<std::string>{"start second at 2.50", "stopped"}));
}

TEST_F(TimelineTest, LoopAnnouncesAgainAndHoldStaysAtTheEnd) {
    director->wrapMode = TimelineWrapMode::Loop;
    director->Play(2.5);
    director->Advance(1.0);  // 3.5 wraps to 0.5
    EXPECT_NEAR(director->GetTime(), 0.5, 1e-9);
    EXPECT_TRUE(director->IsPlaying());
    // The wrap announces the first clip as the new pass enters it, and sends no "stopped", since
    // playback goes on. The second clip starts at 1, which 0.5 has not reached.
    EXPECT_EQ(record.events, (std::vector<std::string>{"start second at 2.50", "start first at 0.50"}));

    director->Stop();
    director->wrapMode = TimelineWrapMode::Hold;
    director->Play(2.5);
    director->Advance(10);
    // 12.5 is held at the end, and the director still counts as playing.
    EXPECT_DOUBLE_EQ(director->GetTime(), 3);
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(TimelineTest, EvaluateProcessesOnceWithoutAnnouncing) {
    // Moves the position of a stopped director; the one frame counted below belongs to Evaluate.
    director->SetTime(1.5);
    director->Evaluate();
    EXPECT_EQ(record.frames, 1);
    EXPECT_TRUE(record.events.empty());
    EXPECT_NEAR(record.lastWeights[0], 0.5f, 1e-5f);
    EXPECT_FALSE(director->IsPlaying());
    // Rebinding takes effect on the next frame; a gone object is a null binding.
    world.DestroyImmediate(speaker);
    director->Evaluate();
    EXPECT_EQ(record.lastBinding, nullptr);
}

TEST_F(TimelineTest, ActivationTracksAndCustomKindsLoadFromJson) {
    TypeRegistry registry;
    RegisterTimelineTypes(registry);
    // The reader builds each track from its "type" name, so the test's own kind must be registered
    // before the JSON is read.
    registry.Register<RecordingTrack>("RecordingTrack", TypeKind::Record).Base<TimelineTrack>();
    TimelineAsset loaded;
    ContentErrors errors;
    JsonFieldReader("Timelines/Intro.json", errors, nullptr, &registry)
        .Read(nlohmann::json::parse(R"({"tracks": [
            {"type": "ActivationTrack", "name": "Glow", "clips": [{"type": "TimelineClip", "start": 1, "duration": 1}]},
            {"type": "RecordingTrack", "name": "Speech", "clips": [{"type": "TimelineClip", "name": "line", "duration": 4}]}
        ]})"),
              "", loaded);
    // Reading collects errors in a list, so they are turned into test failures here.
    for (const ContentError& error : errors.All())
        ADD_FAILURE() << error.ToString();
    ASSERT_EQ(loaded.tracks.size(), 2u);
    // The speech clip names no start and runs 0 to 4, outlasting the glow clip, which ends at 2.
    EXPECT_DOUBLE_EQ(loaded.Duration(), 4);

    SceneObject* glow = world.CreateObject("Glow", scene);
    director->SetTimeline(&loaded);
    director->SetBinding("Glow", glow);
    director->Play(0);
    // The clip covers 1 to 2, so the object is off at 0, on at 1.5 and off again at 2.5, while the
    // timeline still runs.
    EXPECT_FALSE(glow->IsActiveSelf());
    director->Advance(1.5);
    EXPECT_TRUE(glow->IsActiveSelf());
    director->Advance(1.0);
    EXPECT_FALSE(glow->IsActiveSelf());
    EXPECT_EQ(record.events, (std::vector<std::string>{"start line at 0.00"}));
}

TEST_F(TimelineTest, SwappingTheTimelineFromANotificationTakesEffectAfterIt) {
    TimelineAsset other;
    auto track = std::make_unique<RecordingTrack>();
    track->name = "Speech";
    track->clips.push_back(MakeTimelineClip("other", 0, 5));
    other.tracks.push_back(std::move(track));
    // The subscriber swaps the timeline while the director is still inside Advance, in the middle
    // of announcing clips.
    director->ClipStarted().Subscribe([&](const TimelineTrack&, const TimelineClip& clip) {
        if (clip.name == "second")
            director->SetTimeline(&other);
    });
    director->Play(0);
    director->Advance(1.5);
    // By the time Advance returns the swap is done, and the duration is that of the new timeline.
    EXPECT_DOUBLE_EQ(director->Duration(), 5);
    director->Advance(0.5);
    // One weight, because the new track has a single clip; playback carried on without another
    // Play.
    EXPECT_EQ(record.lastWeights, (std::vector<float>{1}));
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(TimelineTest, PlayingWithoutATimelineIsReported) {
    ScopedLogCapture log;
    director->SetTimeline(nullptr);
    director->Play();
    EXPECT_EQ(log.Count(LogLevel::Warning, "no timeline to play"), 1);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->Duration(), 0);
}

}  // namespace
}  // namespace Engine
