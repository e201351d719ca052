/*
 * Saves the state of a conversation's options as parallel arrays, with one index standing for one
 * option, plus the last option chosen. Loading writes the arrays back onto the options already in
 * the conversation and neither adds nor removes any. Saving and loading find the conversation
 * through the same lookup, so both work on the same one as long as the handle and the object's
 * components are unchanged.
 */
#include "tavo/levelstorage/RememberConversation.h"

#include <vector>

#include "tavo/conversations/Conversation.h"
#include "tavo/levelstorage/RememberArrays.h"

namespace Tavo {

// A conversation set in the handle wins over one on the same object. The result is null when there
// is neither, so callers check it.
Conversation* RememberConversation::Target() const {
    if (Conversation* set = conversation.Get())
        return set;
    return GetComponent<Conversation>();
}

std::string RememberConversation::SaveData() {
    RememberRecord record = NewRecord();
    std::vector<bool> states, locks, chosens;
    std::vector<std::string> labels;
    std::vector<int> lineIDs;
    // Stays -1 in the record when there is no conversation.
    int lastOption = -1;
    if (const Conversation* target = Target()) {
        for (const ButtonDialog& option : target->options) {
            states.push_back(option.isOn);
            locks.push_back(option.isLocked);
            chosens.push_back(option.hasBeenChosen);
            labels.push_back(option.label);
            lineIDs.push_back(option.lineID);
        }
        lastOption = target->lastOption;
    }
    record.Set("_optionStates", ArrayToString(states));
    record.Set("_optionLocks", ArrayToString(locks));
    record.Set("_optionChosens", ArrayToString(chosens));
    record.Set("lastOption", lastOption);
    record.Set("_optionLabels", ArrayToString(labels));
    record.Set("_optionLineIDs", ArrayToString(lineIDs));
    return record.Text();
}

void RememberConversation::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record =
        ReadRecord(stringData, "ConversationData", {"_optionStates", "_optionLocks", "_optionChosens"});
    Conversation* target = Target();
    if (!record || !target)
        return;
    std::string statesText, locksText, chosensText, labelsText, lineIDsText;
    // The three state arrays are required, and this check comes before any option is touched, so a
    // refused record changes nothing.
    if (!record->Get("_optionStates", statesText) || !record->Get("_optionLocks", locksText) ||
        !record->Get("_optionChosens", chosensText)) {
        WarnRecordProblem("ConversationData", "holds option arrays that are not texts, so it was not loaded");
        return;
    }
    // These results are not checked, unlike the three above: a record without labels or line IDs
    // still loads its states.
    record->Get("_optionLabels", labelsText);
    record->Get("_optionLineIDs", lineIDsText);
    const std::vector<bool> states = StringToBoolArray(statesText);
    const std::vector<bool> locks = StringToBoolArray(locksText);
    const std::vector<bool> chosens = StringToBoolArray(chosensText);
    const std::vector<std::string> labels = StringToStringArray(labelsText);
    const std::vector<int> lineIDs = StringToIntArray(lineIDsText);
    for (std::size_t i = 0; i < target->options.size(); ++i) {
        ButtonDialog& option = target->options[i];
        // Each array is bounded by its own length. With three options and states "True|False", the
        // first two are set and the third keeps its isOn, while a longer label array can still
        // rename it.
        if (i < states.size())
            option.isOn = states[i];
        if (i < locks.size())
            option.isLocked = locks[i];
        if (i < chosens.size())
            option.hasBeenChosen = chosens[i];
        if (i < labels.size())
            option.label = labels[i];
        if (i < lineIDs.size())
            option.lineID = lineIDs[i];
    }
    record->Get("lastOption", target->lastOption);
}

void RememberConversation::VisitFields(Engine::FieldVisitor& v) {
    Remember::VisitFields(v);
    v.Field("conversation", conversation);
}

}  // namespace Tavo
