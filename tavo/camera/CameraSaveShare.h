#pragma once
// CameraSaveShare: the main camera's share of a saved game (the attached and last gameplay cameras
// by constant ID, the main camera's position and angles, the running shake and the split screen),
// written into and read from the current player's record. Registered with the save system while
// its main camera is enabled.

#include "tavo/save/SaveShare.h"

namespace Tavo {

class MainCamera;

class CameraSaveShare final : public ISaveShare {
public:
    // After the menus, before the languages and the running lists.
    static constexpr int kOrder = 750;

    explicit CameraSaveShare(MainCamera& camera) : camera_(camera) {}
    ~CameraSaveShare() override;

    // Registers with the current save system (when there is one) / unregisters from it.
    void Attach();
    void Detach();
    // Registers when not registered yet (the save system may arrive after the main camera).
    void EnsureAttached() {
        if (!attached_)
            Attach();
    }

    std::string_view ShareName() const override { return "camera"; }
    void Save(SaveData& data, PlayerData& player) override;
    void Load(const SaveData& data, const PlayerData* player, const SelectiveLoad& which) override;

private:
    MainCamera& camera_;
    bool attached_ = false;
};

}  // namespace Tavo
