#pragma once
// The game's subtitle background Actions, with the fields of ActionSpeech plus timeToPause:
// - ActionSpeechStart ("Dialogue: Play speech start"): turns on the menu "SubtitlesBG", then waits
//   timeToPause seconds in steps of 0.1 s.
// - ActionSpeechEnd ("Dialogue: Play speech end"): turns "SubtitlesBG" off at once, waits one
//   frame and finishes.
// Without a menu system or that menu they only wait.
//
//     {"type": "ActionSpeechStart", "speaker": "Detective", "timeToPause": 0.3}

#include "tavo/actions/library/dialogue/ActionSpeech.h"

namespace Tavo {

class ActionSpeechStart final : public ActionSpeech {
public:
    float timeToPause = 0.0f;

    ActionSpeechStart();
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    float remaining_ = 0.0f;
};

class ActionSpeechEnd final : public ActionSpeech {
public:
    float timeToPause = 0.0f;

    ActionSpeechEnd();
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
