// Spoken lines: the display and end times by length, scroll speed and settings (in frames at 60
// fps), the in-line tokens, taps that complete the scroll and then end the line, and the memory
// of speak-once lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/speech/Dialog.h"
#include "tavo/speech/SpeechManager.h"
#include "tavo/speech/SpeechTiming.h"
#include "tavo/speech/SpeechTokens.h"
#include "tavo/speech/SpeechTrack.h"
#include "tavo/speech/SpokenOnceLines.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tests/tavo/inventory/InventoryTestSupport.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

using Tavo::Dialog;
using Tavo::Speech;
using Tavo::SpeechManager;

class SpeechTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        TavoTest::RegisterInventoryTestTypes();
        ASSERT_TRUE(OpenContent("inventory/game"));
        ASSERT_TRUE(OpenScene("Start"));
        dialog = Tavo::KickStarter::dialog();
        settings = Tavo::KickStarter::speechManager();
        ASSERT_TRUE(dialog && settings);
        speaker = Engine::World::Instance().CreateObject("Detective");
    }

    void Tap() {
        const std::vector<Engine::InputEvent> down{Engine::InputEvents::PointerDown{0, {100, 100}}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up{Engine::InputEvents::PointerUp{0, {100, 100}}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
    }

    // Frames until the line is removed (at most `limit`).
    int FramesUntilGone(const Speech* speech, int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            const auto& list = dialog->SpeechList();
            if (std::none_of(list.begin(), list.end(), [speech](const auto& s) { return s.get() == speech; }))
                return frame;
        }
        return -1;
    }

    Dialog* dialog = nullptr;
    SpeechManager* settings = nullptr;
    Engine::SceneObject* speaker = nullptr;
};

struct SpeechTimingCase {
    int characters;
    float scrollSpeed;
    bool scrolls;
    bool factorsLength;
    float waits;
    float expectedEndTime;
};

TEST(SpeechTiming, DisplayTimeFollowsLengthScrollAndSettings) {
    SpeechManager settings;
    settings.screenTimeFactor = 0.1f;
    const SpeechTimingCase cases[] = {
        {20, 50, false, false, 0, 2.0f},      // not scrolling: factor x length
        {20, 50, true, false, 0, 0.5f},       // scrolling, length not counted: 5 x factor
        {20, 50, true, true, 0, 2.0f},        // scrolling, length counted
        {11, 50, false, false, 1.5f, 0.95f},  // timed waits come off the length
        {1, 50, false, false, 3.0f, 0.1f},    // waits longer than the line: at least 0.1 s
        {0, 50, false, false, 0, 0.1f},       // an empty line: at least 0.1 s
    };
    for (const SpeechTimingCase& c : cases) {
        settings.textScrollSpeed = c.scrollSpeed;
        settings.scrollingTextFactorsLength = c.factorsLength;
        EXPECT_NEAR(Tavo::SpeechDisplayTime(settings, c.characters, c.waits, false, c.scrolls),
                    c.expectedEndTime, 1e-5f)
            << c.characters << " characters, waits " << c.waits;
    }
    settings.screenTimeFactor = -3.0f;
    EXPECT_FLOAT_EQ(Tavo::SpeechDisplayTime(settings, 10, 0, false, false), 0.1f);
    settings.screenTimeFactor = 0.1f;
    EXPECT_FLOAT_EQ(Tavo::SpeechDisplayTime(settings, 40, 0, true, false), 0.5f);  // a voice clip
}

struct SpeechLifeCase {
    const char* text;
    float scrollSpeed;
    bool scrollSubtitles;
    float minimumDisplayTime;
    int revealFrames;  // frames until fully shown (0: at once)
    int goneFrame;     // frame the line is removed in
};

TEST_F(SpeechTest, LinesAreRevealedAndEndOnTimeInFrames) {
    settings->screenTimeFactor = 0.1f;
    settings->scrollingTextFactorsLength = false;
    const SpeechLifeCase cases[] = {
        // 30 characters at 60 x 0.5 = 30 a second: revealed in 60 frames, then 0.5 s (removed in
        // the frame its time runs out).
        {"abcdefghijabcdefghijabcdefghij", 60, true, 0.0f, 60, 90},
        // Not scrolling: 10 characters x 0.1 s = 1 s.
        {"abcdefghij", 60, false, 0.0f, 0, 60},
        // The minimum display time outlasts the display time.
        {"abc", 60, false, 2.0f, 0, 120},
        // Scroll speed 0: fully shown at once, then 0.5 s (warned).
        {"abcdefghij", 0, true, 0.0f, 0, 30},
        // A line of only tokens is empty: shown at once; its 0 s wait takes two frames, then 0.5 s.
        {"[wait:0]", 60, true, 0.0f, 0, 32},
        // Ruby counts its base only: 7 shown characters, 14 frames.
        {"古い<r=ようかん>洋館</r>の一室", 60, true, 0.0f, 14, 44},
    };
    for (const SpeechLifeCase& c : cases) {
        settings->textScrollSpeed = c.scrollSpeed;
        settings->scrollSubtitles = c.scrollSubtitles;
        settings->minimumDisplayTime = c.minimumDisplayTime;
        Speech* speech = dialog->StartDialog(speaker, c.text, true, -1);
        ASSERT_NE(speech, nullptr);
        int revealed = speech->displayText == speech->FullText() ? 0 : -1;
        int gone = -1;
        for (int frame = 1; frame <= 400 && gone < 0; ++frame) {
            RunFrames(1);
            const auto& list = dialog->SpeechList();
            if (std::none_of(list.begin(), list.end(),
                             [speech](const auto& s) { return s.get() == speech; })) {
                gone = frame;
                break;
            }
            if (revealed < 0 && speech->displayText == speech->FullText())
                revealed = frame;
        }
        EXPECT_EQ(revealed, c.revealFrames) << c.text;
        EXPECT_EQ(gone, c.goneFrame) << c.text;
    }
}

TEST_F(SpeechTest, PartlyShownRubyAndTagsStayBalanced) {
    settings->textScrollSpeed = 60;  // 30 characters a second
    Speech* speech = dialog->StartDialog(speaker, "<b>古い<r=ようかん>洋館</r></b>です", true, -1);
    ASSERT_NE(speech, nullptr);
    RunFrames(6);  // three characters
    EXPECT_EQ(speech->displayText, "<b>古い<r=\"よう\">洋</r></b>");
}

TEST(SpeechTokens, TokensAreTakenOutAndUnknownOnesStay) {
    Tavo::SpeechTokenOptions options;
    options.hasSpeaker = true;
    options.eventTokenKeys = {"sound"};
    options.replaceEventToken = [](const std::string& key, const std::string& value) {
        return key + "=" + value;
    };
    const Tavo::SpeechTokenResult r = Tavo::ExtractSpeechTokens(
        "Hello [wait:1.5]world[expression:Smile] [sound:bell]![wait][foo] [wait:", options);
    EXPECT_EQ(r.text, "Hello world sound=bell![foo] [wait:");
    ASSERT_EQ(r.gaps.size(), 4u);
    EXPECT_EQ(r.gaps[0].characterIndex, 6);
    EXPECT_FLOAT_EQ(r.gaps[0].waitTime, 1.5f);
    EXPECT_EQ(r.gaps[1].expressionName, "Smile");
    EXPECT_EQ(r.gaps[1].characterIndex, 11);
    EXPECT_EQ(r.gaps[2].tokenKey, "sound");
    EXPECT_EQ(r.gaps[2].tokenValue, "bell");
    EXPECT_TRUE(r.gaps[3].pauseIsIndefinite);
    EXPECT_EQ(r.gaps[3].characterIndex, 23);
    EXPECT_FLOAT_EQ(r.totalWaitSeconds, 1.5f);

    const Tavo::SpeechTokenResult hold = Tavo::ExtractSpeechTokens("ab[continue]cd[hold]e", {});
    EXPECT_EQ(hold.text, "abcde");
    EXPECT_EQ(hold.continueIndex, 2);
    EXPECT_TRUE(hold.holdForever);
    // Without a speaker an expression is removed and does nothing.
    EXPECT_TRUE(Tavo::ExtractSpeechTokens("a[expression:Sad]b", {}).gaps.empty());
    EXPECT_FLOAT_EQ(Tavo::ExtractSpeechTokens("a[wait:]b", {}).gaps.at(0).waitTime, 0.0f);
}

TEST_F(SpeechTest, TimedWaitPausesTheRevealThenGoesOn) {
    settings->textScrollSpeed = 60;  // 30 characters a second
    settings->scrollingTextFactorsLength = true;
    settings->screenTimeFactor = 0.1f;
    Speech* speech = dialog->StartDialog(speaker, "abcde [wait:1.5]fghij", true, -1);
    ASSERT_NE(speech, nullptr);
    EXPECT_NEAR(speech->endTime, (11 - 1.5f) * 0.1f, 1e-5f);
    RunFrames(12);  // six characters at 30 a second
    EXPECT_EQ(speech->displayText, "abcde ");
    EXPECT_TRUE(speech->IsPaused());
    RunFrames(89);  // the 1.5 s pause is not over
    EXPECT_EQ(speech->displayText, "abcde ");
    EXPECT_TRUE(speech->IsPaused());
    RunFrames(1);
    EXPECT_FALSE(speech->IsPaused());
    RunFrames(10);
    EXPECT_EQ(speech->displayText, "abcde fghij");
}

TEST_F(SpeechTest, TapCompletesTheScrollThenEndsTheLineAndResumesATapWait) {
    Tavo::KickStarter::stateHandler()->SetEnforceCutsceneMode(true);
    settings->textScrollSpeed = 20;  // 10 characters a second
    settings->endScrollBeforeSkip = true;
    std::vector<bool> skips;
    Tavo::EventManager::OnSkipSpeech.Subscribe(
        Tavo::SubscriberKey(this), [&](Speech*, bool completing) { skips.push_back(completing); });
    Speech* speech = dialog->StartDialog(speaker, "これは長いセリフです", false, -1);
    RunFrames(3);
    EXPECT_NE(speech->displayText, speech->FullText());
    Tap();
    EXPECT_EQ(speech->displayText, speech->FullText());
    EXPECT_TRUE(speech->isAlive);
    Tap();
    EXPECT_FALSE(dialog->GetLatestSpeech());
    EXPECT_EQ(skips, (std::vector<bool>{true, false}));

    Speech* waiting = dialog->StartDialog(speaker, "a[wait]b", false, -1);
    RunFrames(10);
    EXPECT_EQ(waiting->displayText, "a");
    EXPECT_TRUE(waiting->pauseIsIndefinite);
    Tap();  // resumes, does not end
    EXPECT_TRUE(waiting->isAlive);
    RunFrames(10);
    EXPECT_EQ(waiting->displayText, "ab");
    Tavo::EventManager::OnSkipSpeech.Unsubscribe(Tavo::SubscriberKey(this));
}

TEST_F(SpeechTest, HoldLinesStayAndOutsideACutsceneBlockingLinesAreNotSkipped) {
    settings->scrollSubtitles = false;
    Speech* held = dialog->StartDialog(speaker, "まだ終わらない[hold]", false, -1);
    RunFrames(600);
    EXPECT_TRUE(held->isAlive);
    EXPECT_TRUE(held->continueFromSpeech);
    Engine::SceneObject* other = Engine::World::Instance().CreateObject("Maid");
    Speech* line = dialog->StartDialog(other, "待って", false, -1);
    Tap();  // gameplay, not a cutscene: a blocking line ignores the tap
    EXPECT_TRUE(line->isAlive);
    // A second line of the same speaker ends the first.
    Speech* next = dialog->StartDialog(speaker, "次", false, -1);
    EXPECT_EQ(dialog->GetLatestSpeech(), next);
    EXPECT_EQ(dialog->SpeechList().size(), 2u);
    dialog->KillDialog(true, false);
    RunFrames(3);
    EXPECT_TRUE(dialog->SpeechList().empty());
}

TEST_F(SpeechTest, SpeakersAreNamedAndLinesLogged) {
    settings->scrollSubtitles = false;
    Tavo::KickStarter::runtimeVariables()->ClearSpeechLog();
    dialog->StartDialog(nullptr, "風が吹いた", true, 7);
    dialog->StartDialog(speaker, "[speaker]です", true, -1);
    const auto log = Tavo::KickStarter::runtimeVariables()->GetSpeechLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].speakerName, "Narrator");
    EXPECT_EQ(log[0].lineID, 7);
    EXPECT_EQ(log[1].fullText, "Detectiveです");
    EXPECT_EQ(log[1].speakerName, "Detective");
}

TEST_F(SpeechTest, SpeakOnceLinesAreRefusedTheSecondTimeAndSavedAsText) {
    settings->lines = {{12, false, "", "", "a"}, {40, false, "", "", "b"}, {41, false, "", "", "c"}};
    for (auto& line : settings->lines)
        line.onlyPlaySpeechOnce = true;
    EXPECT_NE(dialog->StartDialog(speaker, 12, true), nullptr);
    EXPECT_NE(dialog->StartDialog(speaker, 40, true), nullptr);
    EXPECT_NE(dialog->StartDialog(speaker, 41, true), nullptr);
    EXPECT_EQ(dialog->StartDialog(speaker, 40, true), nullptr);
    EXPECT_EQ(dialog->SpokenLines().SaveText(), "12:40:41");
    Tavo::SpokenOnceLines loaded;
    loaded.LoadText("12:x:-3:40:");
    EXPECT_EQ(loaded.SaveText(), "12:40");
    EXPECT_EQ(dialog->StartDialog(speaker, 99, true), nullptr);  // not in the catalogue: warned
}

// A voice clip plays on the speaker's channel; the display time counts down only once it stops.
TEST_F(SpeechTest, AVoicedLineWaitsForItsClip) {
    settings->scrollSubtitles = false;
    settings->minimumDisplayTime = 0.0f;
    settings->screenTimeFactor = 0.1f;
    auto* channel = speaker->AddComponent<Engine::AudioChannel>();
    channel->playOnStart = false;
    const auto clip =
        Engine::AudioClip::FromSamples(std::vector<float>(500, 0.1f), 1, 1000, "Voice");  // 0.5 s
    Speech* speech = dialog->StartDialog(speaker, "はい", true, -1, false, false, clip.get());
    ASSERT_NE(speech, nullptr);
    EXPECT_TRUE(speech->hasAudio);
    EXPECT_FLOAT_EQ(speech->endTime, 0.5f);  // 5 x the factor with a voice
    RunFrames(2);
    EXPECT_TRUE(speech->IsPlayingAudio());
    EXPECT_FLOAT_EQ(speech->endTime, 0.5f);
    const int gone = FramesUntilGone(speech, 200);
    EXPECT_GE(gone, 55);  // about 0.5 s of voice, then 0.5 s of display
    EXPECT_LE(gone, 62);
}

// Two speech tracks: the detective's in ClipDuration mode (cut when its clip ends) and narration
// in Natural mode (outliving its clip); a tap does not skip a timeline line.
TEST_F(SpeechTest, TimelineTracksSpeakTheirClipsAndStopOnlyTheirSpeaker) {
    Tavo::KickStarter::stateHandler()->SetEnforceCutsceneMode(true);
    settings->scrollSubtitles = false;
    settings->scrollNarration = false;
    speaker->AddComponent<Tavo::ConstantID>()->constantID = 5;
    Tavo::KickStarter::stateHandler()->Register(speaker->GetComponent<Tavo::ConstantID>());
    Engine::TimelineAsset asset;
    auto detective = std::make_unique<Tavo::SpeechTrack>();
    detective->name = "Detective";
    detective->speakerConstantID = 5;
    detective->playbackMode = Tavo::SpeechTrackPlaybackMode::ClipDuration;
    auto clip = std::make_unique<Tavo::SpeechPlayableClip>();
    clip->duration = 0.25;
    clip->speechPlayableData.messageText = "とても長いセリフがここにあります";
    detective->clips.push_back(std::move(clip));
    auto narration = std::make_unique<Tavo::SpeechTrack>();
    narration->name = "Narration";
    auto told = std::make_unique<Tavo::SpeechPlayableClip>();
    told->duration = 0.4;
    told->speechPlayableData.messageText = "夜だった";
    narration->clips.push_back(std::move(told));
    asset.tracks.push_back(std::move(detective));
    asset.tracks.push_back(std::move(narration));
    auto keepPlaying = std::make_unique<Engine::TimelineTrack>();  // the timeline lasts 2 s
    keepPlaying->clips.push_back(std::make_unique<Engine::TimelineClip>());
    keepPlaying->clips.back()->duration = 2.0;
    asset.tracks.push_back(std::move(keepPlaying));
    auto* director =
        Engine::World::Instance().CreateObject("Director")->AddComponent<Engine::TimelineDirector>();
    director->SetTimeline(&asset);
    director->Play();
    RunFrames(5);
    ASSERT_TRUE(dialog->CharacterIsSpeaking(speaker));
    EXPECT_EQ(dialog->SpeechList().size(), 2u);
    Tap();
    EXPECT_TRUE(dialog->CharacterIsSpeaking(speaker));  // not skipped
    RunFrames(30);  // past both clips: the detective's line is cut, the narration outlives its clip
    EXPECT_FALSE(dialog->CharacterIsSpeaking(speaker));
    ASSERT_NE(dialog->GetLatestSpeech(), nullptr);
    EXPECT_EQ(dialog->GetLatestSpeech()->FullText(), "夜だった");
    director->Stop();
    EXPECT_EQ(dialog->GetLatestSpeech(), nullptr);
    director->SetTimeline(nullptr);
}

}  // namespace
