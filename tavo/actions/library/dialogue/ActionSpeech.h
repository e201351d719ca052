#pragma once
// ActionSpeech ("Dialogue: Play speech"): speaks a line through the dialog manager. The speaker is
// the player (isPlayer), else the object from the parameter, constant ID or field; none is
// narration. A named speaker missing from the scene is warned about and the line is narrated.
// The text (a String parameter may supply it; "\n" written as backslash-n is a line break) has its
// tokens converted. With the speech settings' separateLines a blocking line is split at line
// breaks and each part spoken in turn (line IDs from multiLineIDs), separateLinePause apart.
// A background line finishes at once; a blocking one waits until its speech is gone or lets the
// list go on ("[continue]", a shown "[hold]" line), then waits the settings' waitTimeOffset.
// Skipping kills its speech and still logs the line.
//
//     {"type": "ActionSpeech", "speaker": "Detective", "messageText": "<r=たんてい>探偵</r>です",
//      "lineID": 3}

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class Speech;

class ActionSpeech : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    int messageParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    Engine::Handle<Engine::SceneObject> speaker;
    std::string messageText;
    int lineID = -1;
    std::vector<int> multiLineIDs;
    bool isBackground = false;
    bool noAnimation = false;

    ActionSpeech();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void Reset(ActionList* actionList) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    Engine::SceneObject* runtimeSpeaker_ = nullptr;
    std::string runtimeText_;

private:
    bool StartPart();
    bool SpeechIsLiving() const;

    std::vector<std::string> parts_;
    std::size_t partIndex_ = 0;
    Speech* speech_ = nullptr;  // valid while the dialog manager still lists it
    bool waitingOffset_ = false;
    bool pausingBetweenParts_ = false;
    bool spoken_ = false;  // the line was spoken (and logged) since the last skip
};

}  // namespace Tavo
