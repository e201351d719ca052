#pragma once
// The Actions that stop and wait for speech:
// - ActionSpeechStop ("Dialogue: Stop speech"): ends every living line that matches the filters
//   (speechMenuLimit All / BlockingOnly / BackgroundOnly; speechMenuType All, CharactersOnly,
//   NarrationOnly, SpecificCharactersOnly, AllExceptSpecificCharacters with limitToCharacters,
//   names separated by ";"); with forceMenus the subtitle menus go off at once. Finishes at once.
// - ActionSpeechWait ("Dialogue: Wait for speech"): waits, checking each frame, while the speaker
//   (the player, or the object from parameter, constant ID or field) is speaking; "No speaker
//   set." without one.
//
//     {"type": "ActionSpeechStop", "speechMenuLimit": "BackgroundOnly"}
//     {"type": "ActionSpeechWait", "speaker": "Detective"}

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"
#include "tavo/speech/Dialog.h"

namespace Tavo {

class ActionSpeechStop final : public Action {
public:
    bool forceMenus = false;
    SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All;
    SpeechMenuType speechMenuType = SpeechMenuType::All;
    std::string limitToCharacters;

    ActionSpeechStop();
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

class ActionSpeechWait final : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Engine::Handle<Engine::SceneObject> speaker;

    ActionSpeechWait();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override {}
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> runtimeSpeaker_;
};

}  // namespace Tavo
