#pragma once
// ActionOptionSet ("Save: Set Option"): sets the language (text, voice or both), the subtitles or
// one of the three volumes in the player's options. Volumes are clamped to 0..1; a language index
// the game does not have is refused with a warning.
//
//     {"type": "ActionOptionSet", "method": "MusicVolume", "volume": 0.4}
//     {"type": "ActionOptionSet", "method": "Subtitles", "index": 1}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/save/SaveActionEnums.h"

namespace Tavo {

class ActionOptionSet final : public Action {
public:
    int indexParameterID = -1;
    int index = 0;
    int volumeParameterID = -1;
    float volume = 0.0f;
    OptionSetMethod method = OptionSetMethod::Language;
    SplitLanguageType splitLanguageType = SplitLanguageType::TextAndVoice;

    ActionOptionSet();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeIndex_ = 0;
    float runtimeVolume_ = 0.0f;
};

}  // namespace Tavo
