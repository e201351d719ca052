#pragma once
// Runs content without a window: a fixed frame time, scripted input, the log on stderr.

#include "app/PlayOptions.h"

namespace App {

// Returns the process exit code: 0 when the content opened and the frames ran, 1 otherwise.
int RunHeadless(const PlayOptions& options);

}  // namespace App
