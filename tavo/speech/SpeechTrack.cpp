/*
 * Turns the clips of a speech track into lines of the scene's Dialog. A clip start only notes the
 * clip, and the next processed frame finds the speaker if needed and starts the line. In
 * ClipDuration mode a frame without an active clip ends the speaker's line, and stopping the
 * timeline does so in both modes. The rest describes the track and clip data to the field visitor.
 */
#include "tavo/speech/SpeechTrack.h"

#include "engine/core/Component.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/speech/Dialog.h"

namespace Tavo {

namespace {

// Run-time side of one track. It keeps a reference to the track and reads its mode and speaker
// settings from there, so the track must outlive it.
class SpeechTrackPlayer final : public Engine::TrackPlayer {
public:
    explicit SpeechTrackPlayer(const SpeechTrack& track) : track_(track) {}

    void OnClipStarted(const Engine::TimelineFrame& frame, const Engine::TimelineClipInput& input) override {
        (void)frame;
        // The cast gives null for a clip of another type, which is then ignored. If two clips with
        // text start before the next frame is processed, the later one replaces the earlier.
        const auto* clip = dynamic_cast<const SpeechPlayableClip*>(input.clip);
        if (clip && !clip->speechPlayableData.messageText.empty())
            pending_ = clip;
    }

    void ProcessFrame(const Engine::TimelineFrame& frame) override {
        // Looked up on the first processed frame and then kept, so a later change of the active
        // player does not move the track to another speaker.
        if (!speakerSet_) {
            speaker_ = FindSpeaker();
            speakerSet_ = true;
        }
        if (const SpeechPlayableClip* clip = pending_) {
            // Cleared before the line starts, so one clip start gives one line.
            pending_ = nullptr;
            std::string text = clip->speechPlayableData.messageText;
            // The held line does not end by itself, which leaves its end to StopSpeaking.
            if (track_.playbackMode == SpeechTrackPlaybackMode::ClipDuration)
                text += "[hold]";
            if (Dialog* dialog = KickStarter::dialog())
                dialog->StartDialog(speaker_.Get(), text, false, clip->speechPlayableData.lineID, false,
                                    true);
        }
        // One clip with weight above 0 is enough to keep the line, so a clip that follows without
        // a break does not trigger the stop.
        for (const Engine::TimelineClipInput& input : frame.inputs) {
            if (input.weight > 0.0f)
                return;
        }
        if (track_.playbackMode == SpeechTrackPlaybackMode::ClipDuration)
            StopSpeaking();
    }

    void OnStopped(Engine::SceneObject* binding) override {
        (void)binding;
        StopSpeaking();
    }

private:
    Engine::SceneObject* FindSpeaker() const {
        // The player setting goes before the constant ID. A null result stands for narration, and
        // a missing player or an ID that is not found gives null too.
        if (track_.isPlayerLine) {
            auto* player = KickStarter::player<Engine::Component>();
            return player ? &player->GetSceneObject() : nullptr;
        }
        StateHandler* stateHandler = KickStarter::stateHandler();
        if (!stateHandler || track_.speakerConstantID == 0)
            return nullptr;
        ConstantID* id = stateHandler->GetConstantIDManager().GetConstantID(track_.speakerConstantID, true);
        return id ? &id->GetSceneObject() : nullptr;
    }

    // Ends the first living line of this track's speaker (narration: the first narrated line).
    void StopSpeaking() {
        Dialog* dialog = KickStarter::dialog();
        // Before the first processed frame the empty speaker handle would look like narration, so
        // nothing is ended until the look-up has run.
        if (!dialog || !speakerSet_ || track_.clips.empty())
            return;
        for (const auto& speech : dialog->SpeechList()) {
            // With a living speaker only lines that are not narration can match, and without one
            // only narrated lines can.
            if (speech->isAlive && speech->IsNarration() == !speaker_.IsAlive() &&
                speech->GetSpeakingCharacter() == speaker_.Get()) {
                dialog->RemoveSpeech(speech.get());
                // Leaves at once, since removing a speech may change the list this loop walks
                // through.
                return;
            }
        }
    }

    const SpeechTrack& track_;
    // Set by OnClipStarted and used up by the next ProcessFrame. The clip is not owned here.
    const SpeechPlayableClip* pending_ = nullptr;
    Engine::Handle<Engine::SceneObject> speaker_;
    // A flag of its own is needed because a null speaker is a valid result.
    bool speakerSet_ = false;
};

}  // namespace

void SpeechPlayableData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("lineID", lineID);
    v.Field("messageText", messageText);
}

std::string SpeechPlayableClip::DisplayName() const {
    return speechPlayableData.messageText.empty() ? std::string("Speech text")
                                                  : speechPlayableData.messageText;
}

void SpeechPlayableClip::VisitFields(Engine::FieldVisitor& v) {
    Engine::TimelineClip::VisitFields(v);
    v.Field("speechPlayableData", speechPlayableData);
}

std::unique_ptr<Engine::TrackPlayer> SpeechTrack::CreatePlayer() const {
    return std::make_unique<SpeechTrackPlayer>(*this);
}

void SpeechTrack::VisitFields(Engine::FieldVisitor& v) {
    Engine::TimelineTrack::VisitFields(v);
    v.Field("isPlayerLine", isPlayerLine);
    v.Field("playerID", playerID);
    v.Field("speakerConstantID", speakerConstantID);
    v.Field("playbackMode", playbackMode);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::SpeechTrackPlaybackMode>::Names() {
    // The numbers must match the values of SpeechTrackPlaybackMode.
    static constexpr EnumName names[] = {{0, "Natural"}, {1, "ClipDuration"}};
    return names;
}
}  // namespace Engine
