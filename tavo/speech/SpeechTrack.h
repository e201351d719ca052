#pragma once
// Speech on a timeline: a SpeechTrack belongs to one speaker (the active player with isPlayerLine,
// else the object with speakerConstantID, 0 for narration) and holds SpeechPlayableClip clips, each
// one line. When the timeline reaches a clip with text, the line is spoken through the dialog
// manager as a blocking line that taps cannot skip. In playbackMode Natural the line runs its own
// time; in ClipDuration it gets "[hold]" and ends when no clip of the track is active any more.
// Both end the speaker's line when the timeline stops.
//
//     {"type": "SpeechTrack", "name": "Detective", "speakerConstantID": 5, "playbackMode": "ClipDuration",
//      "clips": [{"type": "SpeechPlayableClip", "start": 1, "duration": 2,
//                 "speechPlayableData": {"lineID": -1, "messageText": "来たか。"}}]}

#include <memory>
#include <string>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/timeline/TimelineTrack.h"

namespace Tavo {

enum class SpeechTrackPlaybackMode : int { Natural = 0, ClipDuration = 1 };

struct SpeechPlayableData {
    int lineID = -1;
    std::string messageText;
    void VisitFields(Engine::FieldVisitor& visitor);
};

class SpeechPlayableClip final : public Engine::TimelineClip {
public:
    SpeechPlayableData speechPlayableData;
    // The clip's text, or "Speech text" when it has none.
    std::string DisplayName() const;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

class SpeechTrack final : public Engine::TimelineTrack {
public:
    bool isPlayerLine = false;
    int playerID = -1;
    int speakerConstantID = 0;  // 0: narration
    SpeechTrackPlaybackMode playbackMode = SpeechTrackPlaybackMode::Natural;

    std::unique_ptr<Engine::TrackPlayer> CreatePlayer() const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SpeechTrackPlaybackMode> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
