#pragma once
// ISaveShare: how a runtime part gives its share of a save game and takes it back. Each part
// (variables, inventory, objectives, running lists, menus, audio, level storage, ...) registers
// one provider with the SaveSystem (RegisterShare); the save system knows no part by name.
//
// Saving asks every provider in ascending order, loading the same. A provider's Load runs only
// after the whole save text has been read and checked, so it may assume the record is complete;
// it must skip pieces it cannot use (an item or variable the content no longer has) with a
// warning, never fail the load half-way.

#include <string_view>

namespace Tavo {

struct SaveData;
struct PlayerData;
struct SelectiveLoad;

class ISaveShare {
public:
    virtual ~ISaveShare() = default;
    // A short name for messages ("variables", "inventory").
    virtual std::string_view ShareName() const = 0;
    // Writes the share. player is the current player's record (never nullptr while saving).
    virtual void Save(SaveData& data, PlayerData& player) = 0;
    // Restores the share. player is the current player's record, nullptr when the save has none.
    virtual void Load(const SaveData& data, const PlayerData* player, const SelectiveLoad& which) = 0;
};

// Order values of the built-in providers; a later part picks a value between them.
namespace SaveShareOrder {
inline constexpr int MainLoop = 100;
inline constexpr int MovementMethod = 200;
inline constexpr int ActiveInputs = 300;
inline constexpr int PlayerInput = 400;
inline constexpr int Inventory = 500;
inline constexpr int Objectives = 550;
inline constexpr int Variables = 600;
inline constexpr int Menus = 700;
inline constexpr int Languages = 800;
inline constexpr int RunningLists = 900;
inline constexpr int LevelStorage = 1000;
}  // namespace SaveShareOrder

}  // namespace Tavo
