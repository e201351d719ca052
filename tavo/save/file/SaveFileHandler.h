#pragma once
// Where save games are kept: files in the persistent-data folder (SaveFileHandler_SystemFile, the
// default) or entries of the key-value store (SaveFileHandler_KeyStore).
//
// Writing is durable: a write is finished only once the data is on disk in place of the old
// version (temporary file in the same folder, flushed, renamed); until then, and after a failed
// write, the previous save stays whole. Writes may run off the frame thread: Save returns a
// PendingSaveWrite that the save system polls once a frame.

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/TextFile.h"
#include "tavo/save/SaveFile.h"
#include "tavo/save/file/SaveLocation.h"

namespace Engine {
struct Image;
}

namespace Tavo {

// The outcome of writing one save: the save file's, and a warning when its screenshot could not be
// encoded or written (the save itself is kept whatever happens to the screenshot).
struct SaveWriteResult {
    Engine::FileResult file;
    std::string screenshotWarning;
};

class PendingSaveWrite {
public:
    explicit PendingSaveWrite(std::future<SaveWriteResult> result) : result_(std::move(result)) {}
    explicit PendingSaveWrite(Engine::FileResult done);
    bool IsFinished() const;
    // Waits for the write when it has not finished yet.
    SaveWriteResult Take();

private:
    std::future<SaveWriteResult> result_;
};

struct SaveReadResult {
    bool ok = false;
    std::string contents;
    std::string error;  // names the file and why it could not be read
};

class ISaveFileHandler {
public:
    virtual ~ISaveFileHandler() = default;
    // "Autosave" for 0, else "Save " + ID, then the time string of now.
    virtual std::string GetDefaultSaveLabel(const SaveLocation& where, int saveID) const;
    // The saves of that profile among IDs 0..49, in ID order. Files that cannot be used (a folder in
    // place of a file, an unreadable entry) are left out with a warning; none is changed.
    virtual std::vector<SaveFile> GatherSaveFiles(const SaveLocation& where, int profileID) = 0;
    // Starts writing the save (and, when given, the screenshot as JPEG before it).
    virtual std::unique_ptr<PendingSaveWrite> Save(const SaveLocation& where, const SaveFile& file,
                                                   std::string data,
                                                   std::shared_ptr<const Engine::Image> screenshot) = 0;
    virtual SaveReadResult Load(const SaveLocation& where, const SaveFile& file, bool doLog) = 0;
    // Deletes the save (and its screenshot); false when there was nothing to delete or it failed.
    virtual bool Delete(const SaveLocation& where, const SaveFile& file) = 0;
    void DeleteAll(const SaveLocation& where, int profileID);
};

class SaveFileHandler_SystemFile final : public ISaveFileHandler {
public:
    std::vector<SaveFile> GatherSaveFiles(const SaveLocation& where, int profileID) override;
    std::unique_ptr<PendingSaveWrite> Save(const SaveLocation& where, const SaveFile& file, std::string data,
                                           std::shared_ptr<const Engine::Image> screenshot) override;
    SaveReadResult Load(const SaveLocation& where, const SaveFile& file, bool doLog) override;
    bool Delete(const SaveLocation& where, const SaveFile& file) override;
};

}  // namespace Tavo

namespace Tavo {

// Saves as entries of the game's key-value store: the save under prefix + suffix, its time under
// key + "_timestamp" (whole seconds from 2000-01-01 UTC, in decimal), its screenshot under key +
// "_screenshot" (Base64 of the JPEG). The store file is written durably on every change.
class SaveFileHandler_KeyStore final : public ISaveFileHandler {
public:
    std::vector<SaveFile> GatherSaveFiles(const SaveLocation& where, int profileID) override;
    std::unique_ptr<PendingSaveWrite> Save(const SaveLocation& where, const SaveFile& file, std::string data,
                                           std::shared_ptr<const Engine::Image> screenshot) override;
    SaveReadResult Load(const SaveLocation& where, const SaveFile& file, bool doLog) override;
    bool Delete(const SaveLocation& where, const SaveFile& file) override;
};

}  // namespace Tavo
