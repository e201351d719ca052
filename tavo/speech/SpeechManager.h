#pragma once
// SpeechManager: the speech settings and the catalogue of spoken lines (one of the eight managers).
// Times are seconds of game time. Content: {"type": "SpeechManager", "textScrollSpeed": 50, ...};
// docs/speech.md lists every field with its default.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "tavo/kernel/services/LanguageServices.h"

namespace Tavo {

// How speech audio of a line is found for a voice language.
enum class ReferenceSpeechFiles : int { ByDirectReference = 0, ByNamingConvention = 1, ByAssetBundle = 2 };

// How mouths move while a line is spoken; only Off and FromSpeechText are drawn by this build.
enum class LipSyncMode : int {
    Off = 0,
    FromSpeechText = 1,
    FromPhonemeFile = 2,
    FromTimedFile = 3,
    FromShapeFile = 4,
    OutsideTool5 = 5,
    OutsideTool6 = 6,
    OutsideTool7 = 7
};

// One line of the speech catalogue: used for translations, audio lookup and the log.
struct SpeechLine {
    int lineID = -1;
    bool isPlayer = false;
    std::string scene;
    std::string owner;  // the speaker's object name; "" for narration
    std::string text;
    std::string description;
    Tavo_TextType textType = Tavo_TextType::Speech;
    std::vector<std::string> translationText;  // entry k - 1 is language k
    int tagID = -1;
    bool onlyPlaySpeechOnce = false;
    std::string customFilename;  // audio resource name; "" looks up "Speech/<owner><lineID>"

    void VisitFields(Engine::FieldVisitor& visitor);
};

class SpeechManager final : public Engine::Asset {
public:
    bool scrollSubtitles = true;   // characters' lines are revealed letter by letter
    bool scrollNarration = false;  // narration is revealed letter by letter
    float textScrollSpeed = 50.0f;
    // Played on the scene's default sound as characters' lines (narration) are typed; none: silent.
    Engine::AssetRef<Engine::AudioClip> textScrollCLip;
    Engine::AssetRef<Engine::AudioClip> narrationTextScrollCLip;
    bool playScrollAudioEveryCharacter = true;
    float waitTimeOffset = 0.0f;  // extra pause after a blocking line before its Action finishes
    bool displayForever = false;
    bool displayNarrationForever = false;
    bool playAnimationForever = true;
    bool canSkipWithMouseClicks = true;
    float minimumDisplayTime = 1.0f;
    float screenTimeFactor = 0.1f;  // seconds of display per character
    bool allowSpeechSkipping = true;
    bool allowGameplaySpeechSkipping = false;
    float skipThresholdTime = 0.0f;
    bool endScrollBeforeSkip = true;
    bool scrollingTextFactorsLength = false;
    bool syncSubtitlesToAudio = false;
    bool searchAudioFiles = true;
    bool usePlayerRealName = false;
    bool relegateBackgroundSpeechAudio = false;
    bool separateLines = false;
    float separateLinePause = 1.0f;
    bool resetExpressionsEachLine = true;
    LipSyncMode lipSyncMode = LipSyncMode::Off;
    // The shares by which sound effects and music are lowered while a line's voice plays (0..1).
    float sfxDucking = 0.0f;
    float musicDucking = 0.0f;
    std::vector<SpeechLine> lines;
    // Languages: entry 0 names the language the texts are written in.
    std::vector<std::string> languages{"Original"};
    std::vector<bool> languageIsRightToLeft{false};
    // Tavo_TextTypeFlags: the text types that are translated (all by default).
    int translatableTextTypes = (1 << 14) - 1;
    ReferenceSpeechFiles referenceSpeechFiles = ReferenceSpeechFiles::ByNamingConvention;
    bool translateAudio = false;  // speech audio differs per voice language
    bool fallbackAudio = true;    // a missing translated file plays the original-language audio

    // The catalogue line with that ID; nullptr when none.
    const SpeechLine* GetLine(int lineID) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::LipSyncMode> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ReferenceSpeechFiles> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
