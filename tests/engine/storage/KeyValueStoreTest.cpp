/*
 * Checks a store of ints and strings that reads its JSON file when constructed, keeps changes in
 * memory and writes them on Save or SaveIfDirty. Much of it concerns not losing the player's file:
 * a failed save leaves the old one, a file with broken contents is moved aside, and one that
 * cannot be opened blocks saving. To see what is really on disk, the tests read the file or open a
 * second store on it.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/engine/storage/TempFolder.h"

extern char** environ;

using namespace Engine;

namespace {
// Carries the file's path to the child process, and by being set tells it that it is the child.
constexpr const char* kChildFileVariable = "TAVO_KV_CHILD_FILE";
}

TEST(KeyValueStore, KeepsIntsAndStringsApart) {
    TempFolder folder;
    KeyValueStore store(folder / "prefs.json");
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("Tavo_ActiveProfile", 2);
    store.SetString("name", "探偵");
    EXPECT_TRUE(store.HasKey("name"));
    EXPECT_EQ(store.GetInt("Tavo_ActiveProfile", -1), 2);
    // A value is not converted: asking for the other type gives the default, as if the key were
    // missing.
    EXPECT_EQ(store.GetString("Tavo_ActiveProfile", "none"), "none");
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_EQ(store.GetString("name"), "探偵");
    EXPECT_EQ(store.GetInt("missing", 5), 5);

    // A key holds one value of one type, so the string replaces the int.
    store.SetString("Tavo_ActiveProfile", "text now");
    EXPECT_EQ(store.GetInt("Tavo_ActiveProfile", -1), -1);
    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Tavo_ActiveProfile"));
}

TEST(KeyValueStore, SavesBatchedChangesAndLoadsThemBack) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    {
        KeyValueStore store(file);
        store.SetString("zeta", "last");
        store.SetInt("alpha", -3);
        EXPECT_FALSE(std::filesystem::exists(file));  // nothing written before Save
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
        store.SetInt("alpha", -3);  // same value: nothing to save
        EXPECT_FALSE(store.IsDirty());
    }
    // Keys are written sorted, not in the order they were set, since "zeta" came first. The file
    // ends with a newline.
    EXPECT_EQ(ReadTextFile(file).contents, "{\n    \"alpha\": -3,\n    \"zeta\": \"last\"\n}\n");
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("alpha"), -3);
    EXPECT_EQ(reopened.GetString("zeta"), "last");

    reopened.DeleteKey("zeta");
    {
        // The fault lasts to the end of this block, so the later save reaches the disk.
        ScopedFileFault fault(FileStep::Rename);
        const FileResult failed = reopened.SaveIfDirty();
        EXPECT_FALSE(failed);
        EXPECT_NE(failed.error.find("prefs.json"), std::string::npos) << failed.error;
    }
    // The store must stay dirty after a failed save, or the next SaveIfDirty would do nothing and
    // "zeta" would stay in the file.
    EXPECT_TRUE(reopened.IsDirty());
    EXPECT_TRUE(KeyValueStore(file).HasKey("zeta"));  // the old file survived the failed save
    ASSERT_TRUE(reopened.SaveIfDirty());
    EXPECT_FALSE(KeyValueStore(file).HasKey("zeta"));
}

// Runs only when started by the test below, as a second process.
TEST(KeyValueStoreChildProcess, WritesValuesForTheParent) {
    const char* file = std::getenv(kChildFileVariable);
    // An ordinary run of all tests comes through here without the variable and skips the rest.
    if (file == nullptr) {
        GTEST_SKIP() << "started only by KeyValueStore.PersistsAcrossProcesses";
    }
    KeyValueStore store(file);
    // A failed check makes the child exit with a nonzero status, which is how the parent learns of
    // it.
    ASSERT_EQ(store.GetInt("fromParent"), 41);
    store.SetInt("fromChild", store.GetInt("fromParent") + 1);
    store.SetString("childText", "書いた");
    ASSERT_TRUE(store.Save());
}

TEST(KeyValueStore, PersistsAcrossProcesses) {
    TempFolder folder;
    const auto file = folder / "shared.json";
    {
        KeyValueStore store(file);
        store.SetInt("fromParent", 41);
        ASSERT_TRUE(store.Save());
    }

    // The child gets a copy of the environment with one entry added, so this process's own stays
    // unchanged.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.emplace_back(*variable);
    }
    environment.push_back(std::string(kChildFileVariable) + "=" + file.string());
    std::vector<char*> envp;
    // The pointers are taken only once the vector is complete, because adding an entry can move
    // the strings and leave earlier pointers dangling.
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    // posix_spawn gets no count and finds the end of the list by this null pointer.
    envp.push_back(nullptr);
    // On Linux this path leads to the running program, so the child is this same test program, and
    // the filter limits it to one test.
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=KeyValueStoreChildProcess.WritesValuesForTheParent";
    char* argv[] = {program.data(), filter.data(), nullptr};

    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    // Waiting makes sure that the child has finished saving before the file is read again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("fromChild"), 42);
    EXPECT_EQ(store.GetString("childText"), "書いた");
    EXPECT_EQ(store.GetInt("fromParent"), 41);
}

TEST(KeyValueStore, AnUnreadableFileIsReportedAndMovedAsideNotOverwritten) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // The three texts are broken in different ways: cut short, valid JSON that is not an object,
    // and empty. Each round first overwrites the good file saved by the round before.
    for (const std::string& broken : std::vector<std::string>{"{\"a\": 1,", "[1, 2]", ""}) {
        ASSERT_TRUE(WriteTextFileAtomic(file, broken));
        // The capture has to exist before the store, since the warning comes from its constructor.
        ScopedLogCapture capture;
        KeyValueStore store(file);
        EXPECT_EQ(capture.Count(LogLevel::Warning, file.string()), 1) << broken;
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
    }
    // The first copy is named ".corrupt" and later ones get a number, so an earlier copy is not
    // overwritten.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"prefs.json", "prefs.json.corrupt",
                                                          "prefs.json.corrupt.1", "prefs.json.corrupt.2"}));
    EXPECT_EQ(ReadTextFile(folder / "prefs.json.corrupt").contents, "{\"a\": 1,");
    EXPECT_EQ(ReadTextFile(folder / "prefs.json.corrupt.1").contents, "[1, 2]");
    EXPECT_EQ(KeyValueStore(file).GetInt("b"), 2);
}

TEST(KeyValueStore, RefusesToSaveOverWhatItCouldNeitherReadNorMoveAside) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // A folder in the file's place cannot be read as a file, and since it is not empty a rename
    // cannot put a file over it. The entry inside shows afterwards whether it was left alone.
    std::filesystem::create_directories(file / "inside");
    ScopedLogCapture capture;
    KeyValueStore store(file);
    EXPECT_EQ(capture.Count(LogLevel::Error, file.string()), 1);
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(std::filesystem::exists(file / "inside"));
}

TEST(KeyValueStore, AFileThatCannotBeOpenedIsKeptAsItIsAndNeverSavedOver) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    const std::string options = "{\n    \"volume\": 7\n}\n";
    // No permission, too many open files, an interrupted call: these say nothing about the
    // contents, so the file must not be treated as corrupt and moved.
    for (const int openError : {EACCES, EMFILE, EINTR}) {
        ASSERT_TRUE(WriteTextFileAtomic(file, options));
        ScopedLogCapture capture;
        {
            ScopedFileFault fault(FileStep::ReadOpen, openError);
            KeyValueStore store(file);
            EXPECT_EQ(capture.Count(LogLevel::Error, file.string()), 1) << openError;
            EXPECT_FALSE(store.HasKey("volume"));
            store.SetInt("volume", 1);
            // The fault is set on opening for reading, so this refusal has to come from the store
            // and not from a failed write.
            const FileResult saved = store.Save();
            EXPECT_FALSE(saved) << openError;
            EXPECT_NE(saved.error.find(file.string()), std::string::npos) << saved.error;
        }
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.json"}) << openError;
        EXPECT_EQ(ReadTextFile(file).contents, options) << openError;
        // With the fault gone the same file loads normally.
        EXPECT_EQ(KeyValueStore(file).GetInt("volume"), 7) << openError;
    }
}

TEST(KeyValueStore, DropsValuesOfOtherTypesWithAWarning) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // 99999999999 is too big for an int, while -2147483648 just fits. One bad value costs only its
    // own key; the others load.
    ASSERT_TRUE(WriteTextFileAtomic(
        file,
        R"({"f": 1.5, "b": true, "big": 99999999999, "n": null, "s": "x", "i": -2147483648, "o": {}})"));
    ScopedLogCapture capture;
    KeyValueStore store(file);
    EXPECT_EQ(store.GetString("s"), "x");
    EXPECT_EQ(store.GetInt("i"), -2147483647 - 1);
    for (const char* dropped : {"f", "b", "big", "n", "o"}) {
        EXPECT_FALSE(store.HasKey(dropped)) << dropped;
        // The quotes belong to the search text: a bare b would also match the warning about "big".
        EXPECT_EQ(capture.Count(LogLevel::Warning, std::string("\"") + dropped + "\""), 1) << dropped;
    }
    // The file as a whole was readable, so it stays in place.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.corrupt"));
}
