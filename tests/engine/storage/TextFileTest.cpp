/*
 * Checks reading, atomic writing and deleting of files, with injected faults and with real ones. A
 * write goes to a hidden temporary file that is then renamed over the target, so the target holds
 * either the old contents or the new. The temporary file's name contains the writer's process ID,
 * and the first write into a folder uses that to remove what dead processes left there. Results
 * carry a message that names the file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/FileFaults.h"
#include "engine/storage/TextFile.h"
#include "tests/engine/storage/TempFolder.h"

using namespace Engine;

TEST(TextFile, WritesReadsReplacesAndDeletes) {
    TempFolder folder;
    const auto file = folder / "save_1.savj";
    EXPECT_FALSE(FileExists(file));

    ASSERT_TRUE(WriteTextFileAtomic(file, "first"));
    ASSERT_TRUE(WriteTextFileAtomic(file, "second, longer text\n"));
    const TextReadResult read = ReadTextFile(file);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.contents, "second, longer text\n");
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save_1.savj"});  // no temporary file left

    const auto written = LastWriteTime(file);
    ASSERT_TRUE(written);
    // The wide margin allows for a slow machine and still catches a time converted from the wrong
    // epoch.
    EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - *written), std::chrono::minutes(1));

    // The zero byte shows that the data is not cut off as a C string would be.
    const std::vector<std::uint8_t> bytes = {0xFF, 0xD8, 0x00, 0x7F};
    ASSERT_TRUE(WriteBytesFileAtomic(folder / "shot.jpg", bytes));
    EXPECT_EQ(ReadBytesFile(folder / "shot.jpg").contents, bytes);

    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(LastWriteTime(file));
    EXPECT_TRUE(DeleteFile(file));  // already gone
}

TEST(TextFile, ReadingReportsMissingAndUnreadableFilesByName) {
    TempFolder folder;
    const TextReadResult missing = ReadTextFile(folder / "nothing.save");
    EXPECT_FALSE(missing);
    // notFound separates a file that is absent from one that exists but cannot be read, such as
    // the folder below.
    EXPECT_TRUE(missing.notFound);
    EXPECT_NE(missing.error.find((folder / "nothing.save").string()), std::string::npos) << missing.error;

    const TextReadResult folderRead = ReadTextFile(folder.Path());
    EXPECT_FALSE(folderRead);
    EXPECT_FALSE(folderRead.notFound);
    EXPECT_NE(folderRead.error.find("not a regular file"), std::string::npos) << folderRead.error;
    EXPECT_FALSE(FileExists(folder.Path()));
}

TEST(TextFile, AFailureAtAnyStepKeepsTheOldFileAndIsReported) {
    // These are the steps of one write in their order. Whichever fails, the old file must survive,
    // because nothing touches it before the rename.
    const struct {
        FileStep step;
        const char* stepText;
    } steps[] = {
        {FileStep::Open, "could not be created"},   {FileStep::Write, "could not be written"},
        {FileStep::Flush, "could not be flushed"},  {FileStep::Close, "could not be closed"},
        {FileStep::Rename, "could not replace it"},
    };
    for (const auto& [step, stepText] : steps) {
        TempFolder folder;
        const auto file = folder / "options.json";
        ASSERT_TRUE(WriteTextFileAtomic(file, "old contents"));
        // A target that did not exist before must not appear half written either.
        const auto fresh = folder / "fresh.json";
        {
            // ENOSPC is the system error behind "No space left on device", which the message has
            // to pass on next to the step.
            ScopedFileFault fault(step, ENOSPC);
            const FileResult result = WriteTextFileAtomic(file, "new contents that never arrive");
            EXPECT_FALSE(result) << stepText;
            EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
            EXPECT_NE(result.error.find(stepText), std::string::npos) << result.error;
            EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
            EXPECT_FALSE(WriteBytesFileAtomic(fresh, std::vector<std::uint8_t>{1, 2, 3}));
        }
        EXPECT_EQ(ReadTextFile(file).contents, "old contents") << stepText;
        EXPECT_FALSE(FileExists(fresh)) << stepText;
        // The temporary file is cleaned up after a failure as well.
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"options.json"}) << stepText;
    }
}

TEST(TextFile, RealFailuresAreReportedToo) {
    TempFolder folder;
    const FileResult noFolder = WriteTextFileAtomic(folder / "missing" / "a.txt", "x");
    EXPECT_FALSE(noFolder);
    EXPECT_NE(noFolder.error.find("No such file or directory"), std::string::npos) << noFolder.error;

    // A rename cannot put a file over a folder, so this write fails at its last step and must
    // still remove its temporary file.
    std::filesystem::create_directories(folder / "taken" / "inside");
    const FileResult overFolder = WriteTextFileAtomic(folder / "taken", "x");
    EXPECT_FALSE(overFolder);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken"));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken"});
}

TEST(TextFile, StaleTemporaryFilesOfGoneProcessesAreRemovedOnTheFolderNextWrite) {
    TempFolder folder;
    // A child that exits at once supplies a process ID that was real. Until waitpid collects it,
    // the ID would still be taken.
    const pid_t child = ::fork();
    // _exit leaves without running the exit handlers or flushing the buffers that the child copied
    // from the test program.
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // its ID now names no running process
    const std::string gone = std::to_string(child);
    const std::string ours = std::to_string(::getpid());
    // The pattern is a dot, the target's name, ".tmp.", a process ID, a dot and a counter. The
    // target's name may contain spaces, and 999999999 is above the highest ID Linux gives out.
    const std::vector<std::string> stale = {".prefs.json.tmp." + gone + ".1",
                                            ".save 1.dat.tmp." + gone + ".27", ".prefs.json.tmp.999999999.3"};
    // Each name misses the pattern in one way or belongs to a live process; ID 1 is the system's
    // first process, which runs as long as the system does.
    const std::vector<std::string> kept = {
        ".prefs.json.tmp." + ours + ".1",  // this process's own
        ".prefs.json.tmp.1.2",             // a running process's
        "prefs.json.tmp." + gone + ".1",   // not hidden
        ".prefs.json.tmp." + gone + ".x",  // no counter
        ".prefs.json.tmp." + gone,         // no counter
        ".tmp." + gone + ".1",             // no target name
        ".prefs.json.bak." + gone + ".1",  // another marker
        "notes.txt",
    };
    for (const auto& name : stale)
        ASSERT_TRUE(WriteTextFileAtomic(folder / name, "half"));
    for (const auto& name : kept)
        ASSERT_TRUE(WriteTextFileAtomic(folder / name, "keep"));
    std::filesystem::create_directory(folder / (".dir.tmp." + gone + ".4"));  // a folder is never removed

    // The sweep runs on the folder's first atomic write in this process, which was the first of the
    // writes above; a fresh look at the folder removes what they made.
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder.Path()), 3);
    std::vector<std::string> expected = kept;
    expected.push_back(".dir.tmp." + gone + ".4");
    // Entries returns sorted names, so the expected list needs the same order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Entries(), expected);
}

TEST(TextFile, TheFirstWriteIntoAFolderSweepsItsStaleTemporaryFiles) {
    TempFolder folder;
    // A plain stream makes this file, because WriteTextFileAtomic would already count as the
    // folder's first write and use up the sweep.
    const std::string leftOver = ".options.json.tmp.999999999.12";
    { std::ofstream(folder / leftOver) << "half"; }
    ASSERT_TRUE(WriteTextFileAtomic(folder / "options.json", "{}"));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"options.json"});
}
