/*
 * Ends speech that is playing, or holds the list until one speaker falls silent. Stopping is a
 * single call that hands its filters to the Dialog. Waiting keeps no progress of its own:
 * AssignValues() picks the speaker, and each Run() asks the Dialog again whether that speaker is
 * still talking.
 */
#include "tavo/actions/library/dialogue/ActionSpeechControl.h"

#include "tavo/actions/library/dialogue/SpeakerTarget.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

ActionSpeechStop::ActionSpeechStop() {
    category = ActionCategory::Dialogue;
    title = "Stop speech";
    description = "Ends any currently-playing speech instantly.";
}

float ActionSpeechStop::Run() {
    if (Dialog* dialog = KickStarter::dialog())
        dialog->KillDialog(true, forceMenus, speechMenuLimit, speechMenuType, limitToCharacters);
    return 0.0f;
}

void ActionSpeechStop::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("forceMenus", forceMenus);
    v.Field("speechMenuLimit", speechMenuLimit);
    v.Field("speechMenuType", speechMenuType);
    v.Field("limitToCharacters", limitToCharacters);
}

ActionSpeechWait::ActionSpeechWait() {
    category = ActionCategory::Dialogue;
    title = "Wait for speech";
    description = "Waits until a particular character has stopped speaking.";
}

// The choice's missing flag is not kept, because Run() treats an absent speaker the same way
// whether or not one was named.
void ActionSpeechWait::AssignValues(ParameterList* parameters) {
    runtimeSpeaker_ = ChooseSpeaker(isPlayer, playerID, playerParameterID, parameters, parameterID,
                                    constantID, speaker.Get())
                          .speaker;
}

float ActionSpeechWait::Run() {
    // Looked up on each call, so a wait also ends, with the warning, once the handle no longer
    // gives an object.
    Engine::SceneObject* who = runtimeSpeaker_.Get();
    if (!who) {
        LogWarning("No speaker set.");
        isRunning = false;
        return 0.0f;
    }
    const Dialog* dialog = KickStarter::dialog();
    // Without a Dialog there is nothing to wait for, and the Action finishes at once.
    if (dialog && dialog->CharacterIsSpeaking(who)) {
        isRunning = true;
        return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

void ActionSpeechWait::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("playerParameterID", playerParameterID);
    v.Field("speaker", speaker);
}

}  // namespace Tavo
