#pragma once
// Test seam for file access: while a ScopedFileFault lives, every atomic write (or, for ReadOpen, every
// whole-file read) fails at the chosen step exactly as if the system call had failed with the given
// error number. Not for game code.

#include <cerrno>

namespace Engine {

enum class FileStep : int {
    Open = 0,      // creating the temporary file
    Write = 1,     // writing the contents (half of the contents reach the temporary file first)
    Flush = 2,     // forcing the contents to the disk
    Close = 3,     // closing the temporary file
    Rename = 4,    // putting the temporary file in place of the target
    ReadOpen = 5,  // opening a file to read it (ReadTextFile, ReadBytesFile)
};

class ScopedFileFault {
public:
    explicit ScopedFileFault(FileStep step, int errorNumber = EIO);
    ~ScopedFileFault();
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;

private:
    bool hadPrevious_;
    FileStep previousStep_;
    int previousError_;
};

// The error number to fail the step with, or 0 when no fault is set for it.
int InjectedFileFault(FileStep step);

}  // namespace Engine
