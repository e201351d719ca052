#pragma once
// The fixture of the save tests: tests/fixtures/save/game (see its README) opened on the scene
// "Start", with the game's data folder in a fresh temporary folder, and a recorder of the save and
// load events.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tavo/kernel/SavingLock.h"
#include "tavo/save/Options.h"
#include "tavo/save/SaveSystem.h"
#include "tests/tavo/support/EventRecorder.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

class SaveGameFixture : public FrameworkFixture {
protected:
    SaveGameFixture();
    ~SaveGameFixture() override;
    void SetUp() override;

    Tavo::SaveSystem& Saves();
    Tavo::Options& Opts();
    // Runs frames until no save is under way (at most 200).
    void FinishSaving();
    // The names of the save and load events raised so far.
    std::vector<std::string> Events() const { return recorder_.Names(); }
    void ClearEvents() { recorder_.Clear(); }
    // The save file of that slot in the data folder ("Save Test_<id>.savj").
    std::filesystem::path SlotPath(int saveID) const;
    static std::string ReadWhole(const std::filesystem::path& path);
    static void WriteWhole(const std::filesystem::path& path, const std::string& text);

    std::filesystem::path folder;

private:
    EventRecorder recorder_;
};

}  // namespace TavoTest
