/*
 * Gives a save test a running game whose data directory is a freshly named folder under the
 * system's temporary path. The constructor redirects the directory before SetUp opens the content
 * and scene, and the destructor lifts the redirection before deleting the folder. The remaining
 * helpers drive a started save to its end and read or replace slot files directly on disk.
 */
#include "tests/tavo/save/SaveTestSupport.h"

#include <fstream>
#include <random>
#include <sstream>

#include "engine/storage/DataDirectory.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/save/SaveStorage.h"

namespace TavoTest {

SaveGameFixture::SaveGameFixture() {
    std::random_device device;
    folder = std::filesystem::temp_directory_path() / ("tavo-save-test-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    Engine::SetDataDirectoryOverride(folder);
    Tavo::ResetSaveKeyValueStore();
}

SaveGameFixture::~SaveGameFixture() {
    Tavo::ResetSaveKeyValueStore();
    Engine::SetDataDirectoryOverride(std::nullopt);
    // The error_code overload reports a failed removal instead of throwing, which from a
    // destructor would end the whole test run.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

void SaveGameFixture::SetUp() {
    ASSERT_TRUE(OpenContent("save/game"));
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(2);
    ASSERT_NE(Tavo::KickStarter::saveSystem<Tavo::SaveSystem>(), nullptr);
    // Recording starts after the scene has run two frames, so events raised while opening are not
    // in the list.
    recorder_.Record(Tavo::EventManager::OnBeforeSaving);
    recorder_.Record(Tavo::EventManager::OnFinishSaving);
    recorder_.Record(Tavo::EventManager::OnFailSaving);
    recorder_.Record(Tavo::EventManager::OnBeforeLoading);
    recorder_.Record(Tavo::EventManager::OnFinishLoading);
    recorder_.Record(Tavo::EventManager::OnFailLoading);
}

Tavo::SaveSystem& SaveGameFixture::Saves() {
    return *Tavo::KickStarter::saveSystem<Tavo::SaveSystem>();
}

Tavo::Options& SaveGameFixture::Opts() {
    return *Tavo::KickStarter::options<Tavo::Options>();
}

void SaveGameFixture::FinishSaving() {
    for (int i = 0; i < 200 && Saves().IsSaving(); ++i) {
        RunFrames(1);
        Saves().FinishPendingSave();
    }
}

std::filesystem::path SaveGameFixture::SlotPath(int saveID) const {
    return folder / ("Save Test_" + std::to_string(saveID) + ".savj");
}

std::string SaveGameFixture::ReadWhole(const std::filesystem::path& path) {
    // Binary mode keeps line endings untouched. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void SaveGameFixture::WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace TavoTest
