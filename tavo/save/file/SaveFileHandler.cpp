/*
 * Holds the parts shared by the save handlers: the polled result of a write, the default label and
 * the deletion of a whole profile.
 */
#include "tavo/save/file/SaveFileHandler.h"

#include <chrono>

namespace Tavo {

// Wraps an outcome that is already known in a ready future, so callers poll it like a write on
// another thread.
PendingSaveWrite::PendingSaveWrite(Engine::FileResult done) {
    std::promise<SaveWriteResult> promise;
    promise.set_value(SaveWriteResult{std::move(done), {}});
    result_ = promise.get_future();
}

bool PendingSaveWrite::IsFinished() const {
    return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// get() uses up the future, so neither Take nor IsFinished may be called afterwards.
SaveWriteResult PendingSaveWrite::Take() {
    return result_.get();
}

std::string ISaveFileHandler::GetDefaultSaveLabel(const SaveLocation& where, int saveID) const {
    const std::string label = saveID == 0 ? std::string("Autosave") : "Save " + std::to_string(saveID);
    return label + where.GetTimeString(std::chrono::system_clock::now());
}

void ISaveFileHandler::DeleteAll(const SaveLocation& where, int profileID) {
    for (const SaveFile& file : GatherSaveFiles(where, profileID))
        Delete(where, file);
}

}  // namespace Tavo
