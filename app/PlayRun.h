#pragma once
// Plays a content folder: in a window, or headless with a fixed frame time.

#include "app/PlayOptions.h"

namespace App {

// Returns the process exit code: 0 when the content opened, the frames ran and every file asked
// for (replay, recording, screenshot) was read or written; 1 otherwise.
int Play(const PlayOptions& options);

}  // namespace App
