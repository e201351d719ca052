// The save Actions drive the save system: a new save ends once it is on disk, a load restores
// the game, a call that starts nothing ends at once, and the checks answer from the saves list.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "tavo/actions/library/save/ActionManageSaves.h"
#include "tavo/actions/library/save/ActionOptionSet.h"
#include "tavo/actions/library/save/ActionSaveCheck.h"
#include "tavo/actions/library/save/ActionSaveHandle.h"
#include "tavo/save/file/SaveFileHandler.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/save/SaveTestSupport.h"

namespace {

using namespace Tavo;

// Runs the save Actions step by step, as an action list would, and compares files, variables and
// events with what each Action was asked to do. RunToEnd carries an Action from its parameters to
// its end and reports the number of runs, which separates an Action that ends at once from one
// that waits for a write. Variable 3 holds the number that is saved and restored, and variable 4
// supplies label texts.
class SaveActionsTest : public TavoTest::SaveGameFixture {
protected:
    // Runs the Action as a list would, a frame between runs (frames take real time, so the write
    // off the frame thread can finish); the number of runs it took.
    int RunToEnd(Action& action) {
        // The parameters are resolved once, before the first run, as Run works from the assigned
        // values.
        action.AssignValues(nullptr);
        // Gives up after 299 runs and returns -1, so a stuck Action fails the test instead of
        // hanging it.
        for (int runs = 1; runs < 300; ++runs) {
            const float wait = action.Run();
            // Both conditions are needed: a negative wait counts as unfinished even if isRunning
            // is already false.
            if (!action.isRunning && wait >= 0.0f)
                return runs;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            RunFrames(1);
        }
        return -1;
    }
};

TEST_F(SaveActionsTest, SaveThenLoadThroughTheActions) {
    GlobalVariables::GetVariable(3)->SetIntegerValue(11);
    GlobalVariables::GetVariable(4)->SetTextValue("By the well");
    ActionSaveHandle save;
    save.saveHandling = SaveHandling::SaveNewGame;
    save.customLabel = true;
    save.updateLabel = true;
    // The label is taken from text variable 4, so the slot is expected to read "By the well".
    save.varID = 4;
    EXPECT_GT(RunToEnd(save), 0);
    ASSERT_TRUE(std::filesystem::exists(SlotPath(1)));
    EXPECT_EQ(Saves().GetSaveSlotLabel(0, 1, true), "By the well");

    ActionSaveCheck count;
    count.saveCheck = SaveCheck::NumberOfSaveGames;
    // One save has been made, so the count is checked against 1.
    count.intValue = 1;
    count.AssignValues(nullptr);
    EXPECT_TRUE(count.CheckCondition());
    ActionSaveCheck empty;
    empty.saveCheck = SaveCheck::IsSlotEmpty;
    // The new save took slot 1, which leaves slot 2 empty.
    empty.intValue = 2;
    empty.AssignValues(nullptr);
    EXPECT_TRUE(empty.CheckCondition());

    // Overwrites the saved 11, so finding 11 again after the load can only come from the file.
    GlobalVariables::GetVariable(3)->SetIntegerValue(0);
    ActionSaveHandle load;
    load.saveHandling = SaveHandling::LoadGame;
    load.selectSaveType = SelectSaveType::SetSaveID;
    load.saveIndex = 1;
    EXPECT_GT(RunToEnd(load), 0);
    EXPECT_EQ(GlobalVariables::GetVariable(3)->IntegerValue(), 11);
}

// Save files whose writes take a long while, as on a busy machine.
class SaveActionsSlowDisk final : public ISaveFileHandler {
public:
    std::vector<SaveFile> GatherSaveFiles(const SaveLocation& where, int profileID) override {
        return disk.GatherSaveFiles(where, profileID);
    }
    std::unique_ptr<PendingSaveWrite> Save(const SaveLocation& where, const SaveFile& file, std::string data,
                                           std::shared_ptr<const Engine::Image> screenshot) override {
        // The promise goes to the worker and its future to the caller, so Save returns at once and
        // the result arrives when the worker is done.
        std::promise<SaveWriteResult> done;
        std::future<SaveWriteResult> result = done.get_future();
        // Assigning to a std::thread that is still joinable ends the program, so an earlier writer
        // must be joined before Save is called again. Location and file are captured by copy
        // because the caller's references may be gone by the time the worker runs; mutable lets it
        // move the data and the promise out.
        writer = std::thread(
            [this, where, file, data = std::move(data), screenshot, done = std::move(done)]() mutable {
                // Far longer than the 2 ms RunToEnd sleeps between runs, so an Action that polled
                // for the end would need many more runs.
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
                // Take waits for the real write, so the result is passed on after the file has
                // been dealt with.
                done.set_value(disk.Save(where, file, std::move(data), std::move(screenshot))->Take());
            });
        return std::make_unique<PendingSaveWrite>(std::move(result));
    }
    SaveReadResult Load(const SaveLocation& where, const SaveFile& file, bool doLog) override {
        return disk.Load(where, file, doLog);
    }
    bool Delete(const SaveLocation& where, const SaveFile& file) override { return disk.Delete(where, file); }
    // Destroying a joinable std::thread ends the program. Joining here also keeps disk alive until
    // the worker has stopped using it, since members are destroyed after this body.
    ~SaveActionsSlowDisk() override {
        if (writer.joinable())
            writer.join();
    }

    SaveFileHandler_SystemFile disk;
    std::thread writer;
};

// A list that saves and then loads takes the same number of frames however slow the disk is: the
// save Action joins the write on its next run, and the load reads what was saved.
TEST_F(SaveActionsTest, SaveThenLoadTakesTheSameFramesOnASlowDisk) {
    SaveActionsSlowDisk slow;
    // The save system is given a pointer to a local object, so the override has to be cleared
    // before the test returns.
    SaveSystem::SetSaveFileHandlerOverride(&slow);
    GlobalVariables::GetVariable(3)->SetIntegerValue(11);
    ActionSaveHandle save;
    save.saveHandling = SaveHandling::OverwriteExistingSave;
    save.selectSaveType = SelectSaveType::SetSaveID;
    save.saveIndex = 1;
    // The first run starts the save and the second joins the write, however much of the 60 ms is
    // left.
    EXPECT_EQ(RunToEnd(save), 2);
    if (slow.writer.joinable())
        slow.writer.join();
    GlobalVariables::GetVariable(3)->SetIntegerValue(0);
    ActionSaveHandle load;
    load.saveHandling = SaveHandling::LoadGame;
    load.selectSaveType = SelectSaveType::SetSaveID;
    load.saveIndex = 1;
    // A load within the same scene is complete by the end of its first run.
    EXPECT_EQ(RunToEnd(load), 1);
    EXPECT_EQ(GlobalVariables::GetVariable(3)->IntegerValue(), 11);
    SaveSystem::SetSaveFileHandlerOverride(nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnBeforeSaving", "OnFinishSaving", "OnBeforeLoading",
                                                  "OnFinishLoading"}));
}

TEST_F(SaveActionsTest, CallsThatStartNothingEndAtOnce) {
    // Nothing has been saved in this test, so slot 7, the autosave and the last save are all
    // absent. One run each shows that the Actions don't wait for a load that will not come.
    ActionSaveHandle missing;
    missing.saveHandling = SaveHandling::LoadGame;
    missing.selectSaveType = SelectSaveType::SetSaveID;
    missing.saveIndex = 7;
    EXPECT_EQ(RunToEnd(missing), 1);
    ActionSaveHandle autosave;
    autosave.saveHandling = SaveHandling::LoadGame;
    autosave.selectSaveType = SelectSaveType::Autosave;
    EXPECT_EQ(RunToEnd(autosave), 1);
    ActionSaveHandle last;
    last.saveHandling = SaveHandling::ContinueFromLastSave;
    EXPECT_EQ(RunToEnd(last), 1);
}

TEST_F(SaveActionsTest, RenameDeleteAndOptions) {
    Saves().SaveGame(2);
    // The rename works on an existing save, so the write has to be complete first.
    FinishSaving();
    GlobalVariables::GetVariable(4)->SetTextValue("Renamed");
    ActionManageSaves rename;
    rename.manageSaveType = ManageSaveType::RenameSave;
    rename.selectSaveType = SelectSaveType::SetSaveID;
    rename.saveIndex = 2;
    rename.varID = 4;
    RunToEnd(rename);
    // Gathering again rebuilds the list from the files, so the new label is shown to have reached
    // the disk.
    Saves().GatherSaveFiles();
    EXPECT_EQ(Saves().GetSaveSlotLabel(0, 2, true), "Renamed");
    // The kind of management is left at its default, which deletes the chosen save.
    ActionManageSaves remove;
    remove.selectSaveType = SelectSaveType::SetSaveID;
    remove.saveIndex = 2;
    RunToEnd(remove);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(2)));

    ActionOptionSet music;
    music.method = OptionSetMethod::MusicVolume;
    // Above the range on purpose: 1.5 is stored as 1.0.
    music.volume = 1.5f;
    RunToEnd(music);
    EXPECT_FLOAT_EQ(Opts().GetMusicVolume(), 1.0f);
    ActionOptionSet subtitles;
    subtitles.method = OptionSetMethod::Subtitles;
    subtitles.index = 1;
    RunToEnd(subtitles);
    EXPECT_TRUE(Opts().AreSubtitlesOn());
}

}  // namespace
