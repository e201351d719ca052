// The music engine on the headless device: starting, switching with and without a crossfade,
// queues, remembered positions, stopping and resuming, and the saved queue texts.

#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/audio/MusicCrossfade.h"
#include "tavo/audio/SoundtrackRecords.h"
#include "tavo/kernel/MainData.h"
#include "tests/tavo/audio/SoundTestSupport.h"

namespace TavoTest {
namespace {

// These IDs differ from the order in which the tracks are added, so a lookup has to match
// MusicStorage::ID and not a list index.
constexpr int kThemeTrack = 3;
constexpr int kChaseTrack = 4;
constexpr int kShortTrack = 5;

class SoundtrackTest : public SoundFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first: it opens the game whose settings manager AddMusicTrack uses
        // and the scene that receives the Music object.
        SoundFixture::SetUp();
        AddMusicTrack(kThemeTrack, MakeClip(20.0, "Theme"));
        AddMusicTrack(kChaseTrack, MakeClip(20.0, "Chase"), 0.5f);
        AddMusicTrack(kShortTrack, MakeClip(0.5, "Sting"));
        music = MakeMusic();
    }
    Engine::AudioChannel& Channel() { return *music->Channel(); }
    std::string PlayingClip() { return Channel().GetClip() ? Channel().GetClip()->GetResourceName() : ""; }
    Tavo::Music* music = nullptr;
};

TEST_F(SoundtrackTest, PlayingStartsWithATinyFadeAndTheSameTrackAgainDoesNothing) {
    // A fade time of zero is replaced by 0.001 s, and that is also the wait returned.
    EXPECT_FLOAT_EQ(music->Play(kThemeTrack, true, false, 0.0f), 0.001f);
    EXPECT_EQ(music->GetCurrentTrackID(), kThemeTrack);
    RunFrames(2);
    EXPECT_TRUE(music->IsPlaying());
    // The requested track is already current, so the two-second fade is ignored and there is
    // nothing to wait for.
    EXPECT_EQ(music->Play(kThemeTrack, true, false, 2.0f), 0.0f);
    EXPECT_GT(Channel().GetTimeSamples(), 0);
}

TEST_F(SoundtrackTest, SwitchingWithoutCrossfadeFadesOutThenInAndWaitsTwice) {
    music->Play(kThemeTrack, true, false, 0.0f);
    RunFrames(10);
    // The fades run one after the other on a single channel, so the wait is 1 s out plus 1 s in.
    // The current track ID changes at once, although the channel keeps the old clip until the
    // fade-out is over.
    EXPECT_FLOAT_EQ(music->Play(kChaseTrack, true, false, 1.0f), 2.0f);
    EXPECT_EQ(music->GetCurrentTrackID(), kChaseTrack);
    EXPECT_EQ(PlayingClip(), "Theme");  // fading out first
    RunFrames(70);
    EXPECT_EQ(PlayingClip(), "Chase");
    EXPECT_TRUE(music->IsPlaying());
    RunFrames(70);
    // Chase was added with a relative volume of 0.5 and the music option is at its default of 0.6,
    // so the fade-in settles at 0.3.
    EXPECT_NEAR(Channel().volume, 0.5f * 0.6f, 1e-3f);  // the track's relative volume × music option
}

TEST_F(SoundtrackTest, CrossfadeHandsTheOldTrackToTheSecondChannel) {
    music->Play(kThemeTrack, true, false, 0.0f);
    RunFrames(10);
    // The two fades overlap, so the wait is one fade time instead of the two that Play needs.
    EXPECT_FLOAT_EQ(music->Crossfade(kChaseTrack, true, false, 1.0f), 1.0f);
    Tavo::MusicCrossfade* crossfade = music->Crossfader();
    ASSERT_NE(crossfade, nullptr);
    EXPECT_TRUE(crossfade->IsPlaying());
    // The main channel takes the new clip at once, while Theme goes on fading in the Crossfader
    // child.
    EXPECT_EQ(PlayingClip(), "Chase");
    RunFrames(30);
    EXPECT_TRUE(crossfade->IsPlaying());
    RunFrames(40);
    EXPECT_FALSE(crossfade->IsPlaying());
}

TEST_F(SoundtrackTest, AQueuedTrackStartsWhenTheCurrentOneEnds) {
    // The sting must not loop, or it would never end and the queue would not advance.
    music->Play(kShortTrack, false, false, 0.0f);
    EXPECT_EQ(music->Play(kThemeTrack, true, true, 0.0f), 0.0f);
    // The queue includes the track that is playing, at its front, so one playing and one waiting
    // make two.
    ASSERT_EQ(music->queuedSoundtrack.size(), 2u);
    RunFrames(40);  // the 0.5 s sting is over
    EXPECT_EQ(music->GetCurrentTrackID(), kThemeTrack);
    EXPECT_EQ(PlayingClip(), "Theme");
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundtrackTest, StoppingRemembersThePositionForResumingAndTheLastQueue) {
    music->Play(kThemeTrack, true, false, 0.0f);
    RunFrames(30);
    // The second argument stores the position under the track's ID, where GetSoundtrackSample
    // finds it later.
    EXPECT_EQ(music->StopAll(0.0f, true), 0.0f);
    const int stored = music->GetSoundtrackSample(kThemeTrack);
    EXPECT_GT(stored, 0);
    EXPECT_EQ(music->GetCurrentTrackID(), -1);
    EXPECT_EQ(music->LastTimeSamples(), stored);  // the queue is put aside before the channel stops
    ASSERT_EQ(music->lastQueuedSoundtrack.size(), 1u);

    music->Play(kThemeTrack, true, false, 0.0f, true);
    // The last argument of Play asked for a resume, so the track starts at the stored sample; no
    // frame has run to move it on.
    EXPECT_EQ(Channel().GetTimeSamples(), stored);
    RunFrames(5);
    EXPECT_EQ(music->ForceStopAll(0.0f, false), 0.0f);
    // The stop put the queue aside, and this brings it back with a 0.5 s fade, this time from
    // sample 0.
    EXPECT_EQ(music->ResumeLastQueue(0.5f, true), 0.5f);
    EXPECT_EQ(music->GetCurrentTrackID(), kThemeTrack);
    EXPECT_EQ(Channel().GetTimeSamples(), 0);

    Engine::ScopedLogCapture log;
    EXPECT_EQ(music->ResumeLastQueue(0.5f, false), 0.0f);
    EXPECT_TRUE(log.Contains("Can't resume last stopped track, as a track is already playing."));
    music->ForceStopAll(0.0f, false);
    // Cleared after the stop, because stopping fills lastQueuedSoundtrack again.
    music->lastQueuedSoundtrack.clear();
    EXPECT_EQ(music->ResumeLastQueue(0.5f, false), 0.0f);
    EXPECT_TRUE(log.Contains("Can't resume track - nothing in the queue!"));
    // No track has ID 99, so nothing starts, the wait is 0 and a message is logged.
    EXPECT_EQ(music->Play(99, true, false, 0.0f), 0.0f);
    EXPECT_TRUE(log.Contains("Cannot play MusicEngine"));
}

TEST_F(SoundtrackTest, SavedTextsRoundTripAndTheQueueResumesAtTheSavedPosition) {
    Tavo::MainData saved;
    // Entries are separated by |, and their parts are track ID, loop, fade time, crossfade and
    // overlap. The first entry is track 3, looping, with no fade and an overlap of 1.5.
    saved.musicQueueData = "3:1:0:0:1.5|4:0:2:1:0";
    // This is half a second at 48 kHz. It applies to the track at the front of the queue and wins
    // over the 100 stored for track 3 below.
    saved.musicTimeSamples = 24000;
    saved.oldMusicTimeSamples = "4:960|3:100";
    saved.lastMusicQueueData = "5:0:0:0";  // four parts: no overlap
    saved.lastMusicTimeSamples = 7;
    music->loadFadeTime = 0.5f;
    music->LoadMainData(saved);
    ASSERT_EQ(music->queuedSoundtrack.size(), 2u);
    EXPECT_EQ(music->GetCurrentTrackID(), kThemeTrack);
    EXPECT_EQ(Channel().GetTimeSamples(), 24000);
    EXPECT_TRUE(music->IsFading());
    EXPECT_EQ(music->GetSoundtrackSample(kChaseTrack), 960);
    EXPECT_EQ(music->LastTimeSamples(), 7);

    RunFrames(3);
    Tavo::MainData written;
    music->SaveMainData(written);
    // Theme loops, so the frames that ran have not moved the queue on and its text comes back
    // unchanged.
    EXPECT_EQ(written.musicQueueData, "3:1:0:0:1.5|4:0:2:1:0");
    EXPECT_EQ(written.oldMusicTimeSamples, "4:960|3:100");
    // The four-part entry is written back in the five-part form, with an overlap of 0.
    EXPECT_EQ(written.lastMusicQueueData, "5:0:0:0:0");
    EXPECT_EQ(written.lastMusicTimeSamples, 7);
    EXPECT_GT(written.musicTimeSamples, 24000);
}

TEST(SoundtrackTextTest, QueueTextsReadBackAndMalformedPiecesAreSkipped) {
    // The resume flag and the 50 samples of the first entry are not part of the text, so reading
    // gives false and 0 for them.
    const std::vector<Tavo::QueuedSoundtrack> queue = {{3, true, 0.0f, false, true, 50, 1.5f},
                                                       {4, false, 2.0f, true, false, 0, 0.0f},
                                                       {6, false, 0.0f, true, false, 0, 0.25f}};
    const std::string text = Tavo::WriteSoundtrackQueue(queue);
    EXPECT_EQ(text, "3:1:0:0:1.5|4:0:2:1:0|6:0:0:0:0.25");  // a crossfade needs a fade time

    struct TextCase {
        const char* text;
        std::vector<int> trackIDs;
        int warnings;
    };
    const TextCase cases[] = {
        {"3:1:0:0:1.5|4:0:2:1:0|6:0:0:0:0.25", {3, 4, 6}, 0},
        {"", {}, 0},
        {"3:1:0:0", {3}, 0},
        {"3:1:0|4:0:2:1:0", {4}, 1},         // three parts
        {"x:1:0:0:0|4:0:2:1:0:9", {}, 2},    // a track ID that is not a number; six parts
        {"7a:1:0:0:0|8:1:bad:1:0", {8}, 1},  // a partly numeric ID; an unreadable fade reads as 0
    };
    for (const TextCase& c : cases) {
        // A fresh capture for each row keeps the warnings of earlier rows out of the count.
        Engine::ScopedLogCapture log;
        const auto read = Tavo::ReadSoundtrackQueue(c.text, "music");
        std::vector<int> ids;
        for (const auto& entry : read) {
            ids.push_back(entry.trackID);
            EXPECT_FALSE(entry.doResume);
            EXPECT_EQ(entry.newTimeSamples, 0);
        }
        EXPECT_EQ(ids, c.trackIDs) << c.text;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "malformed music queue entry"), c.warnings) << c.text;
    }
    const auto reread = Tavo::ReadSoundtrackQueue("8:1:bad:1:0", "music");
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_FALSE(reread[0].isCrossfade);  // no fade time, so no crossfade

    Engine::ScopedLogCapture log;
    const auto samples = Tavo::ReadSoundtrackSamples("4:960|junk|3:x", "music");
    // The piece with no colon is dropped, while 3:x keeps its track and gets position 0; the two
    // together give one warning.
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[1].timeSample, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "malformed music play position"), 1);
    EXPECT_EQ(Tavo::WriteSoundtrackSamples(samples), "4:960|3:0");
}

}  // namespace
}  // namespace TavoTest
