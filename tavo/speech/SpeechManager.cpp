/*
 * Exposes the speech settings and their line catalogue to a field visitor, looks up catalogue
 * lines by ID, and supplies the names of two enums. One catalogue entry lists its own fields in
 * SpeechLine::VisitFields, while SpeechManager::VisitFields passes the whole `lines` vector as a
 * single field. GetLine searches that same vector, so what it finds depends on the entries and
 * their order at the time of the call.
 */
#include "tavo/speech/SpeechManager.h"

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// Each string is the name the visitor knows the field by, so renaming one cuts the field off from
// content that uses the old name.
void SpeechLine::VisitFields(Engine::FieldVisitor& v) {
    v.Field("lineID", lineID);
    v.Field("isPlayer", isPlayer);
    v.Field("scene", scene);
    v.Field("owner", owner);
    v.Field("text", text);
    v.Field("description", description);
    v.Field("textType", textType);
    v.Field("translationText", translationText);
    v.Field("tagID", tagID);
    v.Field("onlyPlaySpeechOnce", onlyPlaySpeechOnce);
    v.Field("customFilename", customFilename);
}

// Scans in catalogue order, so the first of several lines with the same ID wins. An entry left at
// the default lineID of -1 is found by GetLine(-1). The result points into `lines` and dangles
// once that vector reallocates.
const SpeechLine* SpeechManager::GetLine(int lineID) const {
    for (const SpeechLine& line : lines) {
        if (line.lineID == lineID)
            return &line;
    }
    return nullptr;
}

void SpeechManager::VisitFields(Engine::FieldVisitor& v) {
    Asset::VisitFields(v);
    v.Field("scrollSubtitles", scrollSubtitles);
    v.Field("scrollNarration", scrollNarration);
    v.Field("textScrollSpeed", textScrollSpeed);
    v.Field("textScrollCLip", textScrollCLip);
    v.Field("narrationTextScrollCLip", narrationTextScrollCLip);
    v.Field("playScrollAudioEveryCharacter", playScrollAudioEveryCharacter);
    v.Field("waitTimeOffset", waitTimeOffset);
    v.Field("displayForever", displayForever);
    v.Field("displayNarrationForever", displayNarrationForever);
    v.Field("playAnimationForever", playAnimationForever);
    v.Field("canSkipWithMouseClicks", canSkipWithMouseClicks);
    v.Field("minimumDisplayTime", minimumDisplayTime);
    v.Field("screenTimeFactor", screenTimeFactor);
    v.Field("allowSpeechSkipping", allowSpeechSkipping);
    v.Field("allowGameplaySpeechSkipping", allowGameplaySpeechSkipping);
    v.Field("skipThresholdTime", skipThresholdTime);
    v.Field("endScrollBeforeSkip", endScrollBeforeSkip);
    v.Field("scrollingTextFactorsLength", scrollingTextFactorsLength);
    v.Field("syncSubtitlesToAudio", syncSubtitlesToAudio);
    v.Field("searchAudioFiles", searchAudioFiles);
    v.Field("usePlayerRealName", usePlayerRealName);
    v.Field("relegateBackgroundSpeechAudio", relegateBackgroundSpeechAudio);
    v.Field("separateLines", separateLines);
    v.Field("separateLinePause", separateLinePause);
    v.Field("resetExpressionsEachLine", resetExpressionsEachLine);
    v.Field("lipSyncMode", lipSyncMode);
    v.Field("sfxDucking", sfxDucking);
    v.Field("musicDucking", musicDucking);
    v.Field("lines", lines);
    v.Field("languages", languages);
    v.Field("languageIsRightToLeft", languageIsRightToLeft);
    // A bit mask: the default, (1 << 14) - 1 = 16383, sets bits 0 to 13.
    v.Field("translatableTextTypes", translatableTextTypes);
    v.Field("referenceSpeechFiles", referenceSpeechFiles);
    v.Field("translateAudio", translateAudio);
    v.Field("fallbackAudio", fallbackAudio);
}

}  // namespace Tavo

namespace Engine {
// The array is static because the returned span only refers to it; a plain local would be gone on
// return. Each number must match its enumerator.
std::span<const EnumName> EnumTraits<Tavo::ReferenceSpeechFiles>::Names() {
    static constexpr EnumName names[] = {
        {0, "ByDirectReference"}, {1, "ByNamingConvention"}, {2, "ByAssetBundle"}};
    return names;
}

// Names all eight modes, also those this build does not draw.
std::span<const EnumName> EnumTraits<Tavo::LipSyncMode>::Names() {
    static constexpr EnumName names[] = {{0, "Off"},           {1, "FromSpeechText"}, {2, "FromPhonemeFile"},
                                         {3, "FromTimedFile"}, {4, "FromShapeFile"},  {5, "OutsideTool5"},
                                         {6, "OutsideTool6"},  {7, "OutsideTool7"}};
    return names;
}
}  // namespace Engine
