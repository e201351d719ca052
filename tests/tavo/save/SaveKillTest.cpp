// A process killed at random moments while it writes saves always leaves a whole, loadable save
// behind, and the temporary files it leaves are removed when the saves are gathered.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "tavo/save/SaveData.h"
#include "tavo/save/SaveText.h"
#include "tavo/save/file/SaveFileHandler.h"
#include "tavo/save/format/FileFormatHandler.h"

namespace {

using namespace Tavo;

std::string KillTestSaveText(int generation) {
    SaveData data;
    data.mainData.currentPlayerID = generation;
    // Large enough that a write takes a while: the kill lands inside it often.
    data.mainData.runtimeVariablesData = std::string(400000, static_cast<char>('a' + generation % 26));
    data.playerData.emplace_back().playerID = generation;
    const IFileFormatHandler& json = JsonFormatHandler();
    return MergeData("Json" + json.Serialize([&data](Engine::FieldVisitor& v) { data.VisitFields(v); }), "");
}

// The generation the file holds, or -1 when it is not a whole save.
int KillTestReadGeneration(const std::string& text) {
    const std::optional<SaveTextHalves> halves = SplitSaveText(text);
    if (!halves || !halves->mainText.starts_with("Json"))
        return -1;
    SaveData data;
    std::string error;
    if (!JsonFormatHandler().Deserialize(
            std::string_view(halves->mainText).substr(4),
            [&data](Engine::FieldVisitor& v) { data.VisitFields(v); }, error))
        return -1;
    if (data.mainData.runtimeVariablesData.size() != 400000)
        return -1;
    return data.mainData.currentPlayerID;
}

TEST(SaveKillTest, KillingTheWriterAlwaysLeavesALoadableSave) {
    std::random_device device;
    SaveLocation where;
    where.directory = std::filesystem::temp_directory_path() / ("tavo-save-kill-" + std::to_string(device()));
    where.prefix = "Kill";
    std::filesystem::create_directories(where.directory);
    SaveFileHandler_SystemFile files;
    SaveFile slot(1, 0, "", where.SavePath(1, 0).string(), false, nullptr, "", 0);
    ASSERT_TRUE(files.Save(where, slot, KillTestSaveText(0), nullptr)->Take().file);

    std::mt19937 random(device());
    std::uniform_int_distribution<int> waitMicroseconds(0, 30000);
    constexpr int kKills = 30;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int generation = 1;; ++generation)
                files.Save(where, slot, KillTestSaveText(generation), nullptr)->Take();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const SaveReadResult read = files.Load(where, slot, false);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_GE(KillTestReadGeneration(read.contents), 0) << "round " << round;
    }
    // The killed writers' temporary files go when the saves are gathered.
    const std::vector<SaveFile> found = files.GatherSaveFiles(where, 0);
    ASSERT_EQ(found.size(), 1u);
    for (const auto& entry : std::filesystem::directory_iterator(where.directory))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
    std::filesystem::remove_all(where.directory);
}

}  // namespace
