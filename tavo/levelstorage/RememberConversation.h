#pragma once
// RememberConversation: remembers a conversation's dialogue options and the last one chosen.
// Record ConversationData: _optionStates, _optionLocks, _optionChosens (on, locked, chosen per
// option in list order), lastOption, _optionLabels, _optionLineIDs (array texts).
//
// Loading gives each option whose index is within an array that array's value; options beyond
// the stored ones keep their state. "conversation" names the Conversation (by default the one on
// the same object).
//     {"type": "RememberConversation", "constantID": 40}

#include <string>

#include "engine/core/Handle.h"
#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class Conversation;

class RememberConversation final : public Remember {
public:
    Engine::Handle<Conversation> conversation;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Conversation* Target() const;
};

}  // namespace Tavo
