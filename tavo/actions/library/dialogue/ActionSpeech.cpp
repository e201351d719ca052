/*
 * Speaks a line, whole or in parts, and holds the action list until it is over. AssignValues()
 * fixes the speaker and the final text, and Run() is then called repeatedly as a small state
 * machine: start a part, wait for it to end, pause, start the next, and finally wait the offset.
 * The flags pausingBetweenParts_ and waitingOffset_ say which pause has just elapsed. Skip()
 * relies on speech_ and spoken_ to decide whether to end the speech or just log it.
 */
#include "tavo/actions/library/dialogue/ActionSpeech.h"

#include <algorithm>

#include "tavo/actions/ParameterTokens.h"
#include "tavo/actions/library/dialogue/SpeakerTarget.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/speech/Dialog.h"
#include "tavo/speech/SpeechManager.h"
#include "tavo/variables/RuntimeVariables.h"

namespace Tavo {

namespace {

// Empty lines are kept: "a\n\nb" gives "a", "" and "b". The result has at least one part even for
// empty text, so front() is valid for the caller.
std::vector<std::string> ActionSpeechSplitLines(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

ActionSpeech::ActionSpeech() {
    category = ActionCategory::Dialogue;
    title = "Play speech";
    description =
        "Makes a Character talk, or - if no Character is specified - displays a message. Subtitles only "
        "appear if they are enabled from the Options menu.";
}

void ActionSpeech::AssignValues(ParameterList* parameters) {
    const SpeakerChoice choice =
        ChooseSpeaker(isPlayer, playerID, -1, parameters, parameterID, constantID, speaker.Get());
    runtimeSpeaker_ = choice.speaker;
    if (choice.missing)
        LogWarning("The speaker of the line '" + messageText +
                   "' is not in the scene - the line is narrated.");
    std::string text = AssignString(parameters, messageParameterID, messageText);
    // Two typed characters, a backslash and an n, become one real line break. This must precede
    // the splitting in Run(), which looks for real breaks.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    runtimeText_ = ConvertTokensWithParameters(text, parameters);
}

// speech_ may point to a speech that is already gone, so it is only compared by address with the
// listed ones. Callers must get true from here before they dereference it.
bool ActionSpeech::SpeechIsLiving() const {
    const Dialog* dialog = KickStarter::dialog();
    if (!dialog || !speech_)
        return false;
    const auto& list = dialog->SpeechList();
    return std::any_of(list.begin(), list.end(),
                       [this](const auto& s) { return s.get() == speech_ && s->isAlive; });
}

bool ActionSpeech::StartPart() {
    Dialog* dialog = KickStarter::dialog();
    if (!dialog || partIndex_ >= parts_.size()) {
        speech_ = nullptr;
        return false;
    }
    int id = lineID;
    // The first part uses lineID and part n uses multiLineIDs[n - 1]: the third part takes entry
    // 1. A part without an entry gets -1.
    if (parts_.size() > 1)
        id = partIndex_ == 0 ? lineID
                             : (partIndex_ - 1 < multiLineIDs.size() ? multiLineIDs[partIndex_ - 1] : -1);
    speech_ = dialog->StartDialog(runtimeSpeaker_, parts_[partIndex_], isBackground, id, noAnimation);
    return speech_ != nullptr;
}

float ActionSpeech::Run() {
    const SpeechManager* settings = KickStarter::speechManager();
    if (!isRunning) {
        if (!KickStarter::dialog()) {
            LogWarning("Cannot play the line '" + runtimeText_ + "' - the scene has no Dialog.");
            return 0.0f;
        }
        parts_ = {runtimeText_};
        // Only a text with a real line break is split; otherwise the single part set above stands.
        if (settings && settings->separateLines && runtimeText_.find('\n') != std::string::npos) {
            std::vector<std::string> split = ActionSpeechSplitLines(runtimeText_);
            if (isBackground) {
                LogWarning(
                    "Cannot separate multiple speech lines when 'Is Background?' is checked - will only play "
                    "'" +
                    split.front() + "'");
                parts_ = {split.front()};
            } else {
                parts_ = std::move(split);
            }
        }
        partIndex_ = 0;
        waitingOffset_ = false;
        pausingBetweenParts_ = false;
        spoken_ = StartPart();
        // isRunning is still false here, so a background line, or one that could not start,
        // finishes without waiting.
        if (!spoken_ || isBackground)
            return 0.0f;
        isRunning = true;
        return defaultPauseTime;
    }
    // The pause is over and partIndex_ already names the next part. If that part cannot start,
    // speech_ is null, which skips the advance below and leads to the closing offset.
    if (pausingBetweenParts_) {
        pausingBetweenParts_ = false;
        if (StartPart())
            return defaultPauseTime;
    } else if (waitingOffset_) {
        isRunning = false;
        return 0.0f;
    } else if (SpeechIsLiving() && !speech_->continueFromSpeech) {
        return defaultPauseTime;
    }
    // Reached when the speech is gone or has let the list continue. With "A\nB" and a pause of
    // 0.5, the end of A sets partIndex_ to 1 and returns 0.5; the next call starts B.
    if (speech_ && !pausingBetweenParts_ && partIndex_ + 1 < parts_.size()) {
        if (SpeechIsLiving())
            return defaultPauseTime;  // a part ends before the next starts
        ++partIndex_;
        pausingBetweenParts_ = true;
        const float pause = settings ? settings->separateLinePause : 0.0f;
        // Elsewhere in this method 0 is returned only on finishing, so a missing pause becomes the
        // default wait instead.
        return pause > 0.0f ? pause : defaultPauseTime;
    }
    const float offset = settings ? settings->waitTimeOffset : 0.0f;
    // The flag makes the offset run once: the next call takes the waitingOffset_ branch above and
    // finishes.
    if (offset > 0.0f && !waitingOffset_) {
        waitingOffset_ = true;
        return offset;
    }
    isRunning = false;
    return 0.0f;
}

// A living speech is killed. A line that was spoken but has ended needs nothing, since logging it
// here would enter it twice.
void ActionSpeech::Skip() {
    Dialog* dialog = KickStarter::dialog();
    if (dialog && SpeechIsLiving()) {
        dialog->KillDialog(speech_);
    } else if (!spoken_) {
        // Never spoken: the line still goes into the log of spoken lines.
        if (auto* variables = KickStarter::runtimeVariables()) {
            SpeechLog line;
            line.fullText = runtimeText_;
            line.textWithRichTextTags = runtimeText_;
            line.lineID = lineID;
            line.speakerName = runtimeSpeaker_ ? runtimeSpeaker_->GetName() : "Narrator";
            variables->AddToSpeechLog(line);
        }
    }
    // Clearing both lets a later run or skip treat the line as not yet spoken.
    speech_ = nullptr;
    spoken_ = false;
    isRunning = false;
}

void ActionSpeech::Reset(ActionList* actionList) {
    Action::Reset(actionList);
    // The line is kept: a skip that follows the reset must still end it (and not log it twice).
    pausingBetweenParts_ = false;
    waitingOffset_ = false;
}

// Just the settings are visited; the resolved speaker, the text and the progress through the parts
// are rebuilt by AssignValues() and Run().
void ActionSpeech::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("messageParameterID", messageParameterID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("speaker", speaker);
    v.Field("messageText", messageText);
    v.Field("lineID", lineID);
    v.Field("multiLineIDs", multiLineIDs);
    v.Field("isBackground", isBackground);
    v.Field("noAnimation", noAnimation);
}

}  // namespace Tavo
