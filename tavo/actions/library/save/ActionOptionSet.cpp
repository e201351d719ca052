/*
 * Writes one player option, chosen by method, into Options. AssignValues prepares two values, an
 * index for language and subtitles and a volume for the three sound levels, and Run uses whichever
 * one the method needs. It must therefore run before Run, with method already set.
 */
#include "tavo/actions/library/save/ActionOptionSet.h"

#include <cmath>

#include "tavo/actions/library/save/SaveActionTargets.h"
#include "tavo/save/Options.h"

namespace Tavo {

ActionOptionSet::ActionOptionSet() {
    category = ActionCategory::Save;
    title = "Set Option";
    description = "Set an Options variable to a specific value";
}

void ActionOptionSet::AssignValues(ParameterList* parameters) {
    // Subtitles treat the index as a yes or no, so the parameter is read as a boolean and the
    // result stored as 1 or 0. A literal index counts as on only when it is 1; a 2 means off.
    if (method == OptionSetMethod::Subtitles)
        runtimeIndex_ = AssignBoolean(parameters, indexParameterID,
                                      index == 1 ? BoolValue::True : BoolValue::False) == BoolValue::True
                            ? 1
                            : 0;
    else
        runtimeIndex_ = AssignInteger(parameters, indexParameterID, index);
    const float value = AssignFloat(parameters, volumeParameterID, volume);
    // Keeps the volume within 0 to 1: 1.4 becomes 1 and -0.2 becomes 0. The finite test is needed
    // because NaN fails both comparisons and would pass through; infinity also ends as 0, not 1.
    runtimeVolume_ = std::isfinite(value) ? (value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value)) : 0.0f;
}

float ActionOptionSet::Run() {
    Options* options = SaveActionOptions(*this);
    if (!options)
        return 0.0f;
    switch (method) {
        case OptionSetMethod::Language:
            // Valid indices run from 0 to languageCount - 1, so with three languages an index of 3
            // is refused and neither language changes.
            if (runtimeIndex_ < 0 || runtimeIndex_ >= options->languageCount) {
                LogWarning("Could not set language to index: " + std::to_string(runtimeIndex_) +
                           " - does this language exist?");
                return 0.0f;
            }
            // Two separate tests, not an either-or: a type that is neither VoiceOnly nor TextOnly
            // sets both text and voice.
            if (splitLanguageType != SplitLanguageType::VoiceOnly)
                options->SetLanguage(runtimeIndex_);
            if (splitLanguageType != SplitLanguageType::TextOnly)
                options->SetVoiceLanguage(runtimeIndex_);
            return 0.0f;
        case OptionSetMethod::Subtitles:
            options->SetSubtitles(runtimeIndex_ == 1);
            return 0.0f;
        case OptionSetMethod::SFXVolume:
            options->SetSFXVolume(runtimeVolume_);
            return 0.0f;
        case OptionSetMethod::SpeechVolume:
            options->SetSpeechVolume(runtimeVolume_);
            return 0.0f;
        case OptionSetMethod::MusicVolume:
            options->SetMusicVolume(runtimeVolume_);
            return 0.0f;
    }
    return 0.0f;
}

void ActionOptionSet::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("indexParameterID", indexParameterID);
    v.Field("index", index);
    v.Field("volumeParameterID", volumeParameterID);
    v.Field("volume", volume);
    v.Field("method", method);
    v.Field("splitLanguageType", splitLanguageType);
}

}  // namespace Tavo
