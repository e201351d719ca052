#pragma once
// The languages' share of a save game: the speak-once lines already spoken (spokenLinesData).

#include "tavo/save/SaveShare.h"

namespace Tavo {

class RuntimeLanguages;

class LanguagesSaveShare final : public ISaveShare {
public:
    explicit LanguagesSaveShare(RuntimeLanguages& languages) : languages_(languages) {}
    std::string_view ShareName() const override { return "languages"; }
    void Save(SaveData& data, PlayerData& player) override;
    void Load(const SaveData& data, const PlayerData* player, const SelectiveLoad& which) override;

private:
    RuntimeLanguages& languages_;
};

}  // namespace Tavo
