#pragma once
// PlayerRecordShare: the active player's share of a save game. Saving writes the player's fields
// into the current player's record; loading restores them from it (nothing when the save has no
// record for the player). Owned by its Player, registered with the save system only while that
// player is the active one.

#include "tavo/save/SaveShare.h"

namespace Tavo {

class Player;

class PlayerRecordShare final : public ISaveShare {
public:
    // Between the input manager and the inventory: the player stands where it stood before the
    // parts that follow look at it.
    static constexpr int kOrder = 450;

    explicit PlayerRecordShare(Player& player) : player_(player) {}

    std::string_view ShareName() const override { return "player"; }
    void Save(SaveData& data, PlayerData& player) override;
    void Load(const SaveData& data, const PlayerData* player, const SelectiveLoad& which) override;

private:
    Player& player_;
};

}  // namespace Tavo
