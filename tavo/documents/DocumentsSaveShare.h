#pragma once
// The documents' share of a save game, kept in the current player's record.

#include "tavo/save/SaveShare.h"

namespace Tavo {

class RuntimeDocuments;

class DocumentsSaveShare final : public ISaveShare {
public:
    explicit DocumentsSaveShare(RuntimeDocuments& documents) : documents_(documents) {}
    std::string_view ShareName() const override { return "documents"; }
    void Save(SaveData& data, PlayerData& player) override;
    void Load(const SaveData& data, const PlayerData* player, const SelectiveLoad& which) override;

private:
    RuntimeDocuments& documents_;
};

}  // namespace Tavo
