#pragma once
// The state of the save under way (SaveSystem's frame-stepped save routine).

#include <memory>
#include <optional>
#include <string>

#include "tavo/save/SaveFile.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/save/file/SaveFileHandler.h"

namespace Engine {
struct Image;
}

namespace Tavo {

struct SaveSystem::SaveJob {
    enum class Step { WaitForLoad, WaitForScreenshot, Writing };

    int saveID = 0;
    bool overwriteLabel = false;
    std::string newLabel;
    Step step = Step::WaitForLoad;
    bool loggedDelay = false;
    SaveFile file;
    std::string text;
    // Filled by the capture callback; shared so a callback after the job ended writes nowhere.
    std::shared_ptr<std::optional<std::shared_ptr<const Engine::Image>>> capture;
    std::unique_ptr<PendingSaveWrite> write;
};

}  // namespace Tavo
