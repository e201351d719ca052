/*
 * Lists, writes, reads and deletes save games as files in one directory. GatherSaveFiles probes
 * the path of each possible slot instead of scanning the directory, so files with other names do
 * not appear. Load and Delete use the path carried by the SaveFile, whereas Save rebuilds it from
 * the save and profile IDs. The write itself runs on its own thread and reports through the
 * returned PendingSaveWrite; the other operations finish before they return.
 */
#include <filesystem>
#include <future>
#include <system_error>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/storage/Dates.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/save/file/SaveFileHandler.h"

namespace Tavo {

namespace {

// The size of a regular file, or nullopt (with the reason) for anything else.
std::optional<std::uintmax_t> SystemSaveFileSize(const std::filesystem::path& path, std::string& why) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        why = "it does not exist";
        return std::nullopt;
    }
    // Links have been followed by now, so a link to a regular file passes and a directory does
    // not.
    if (!std::filesystem::is_regular_file(status)) {
        why = "it is not a regular file";
        return std::nullopt;
    }
    // A second query of the file system: the file may have gone since its status was read, so this
    // has its own error check.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        why = "its size cannot be read (" + error.message() + ")";
        return std::nullopt;
    }
    return size;
}

// A picture whose size cannot be had, as when there is none, gives nullptr silently; an oversized,
// unreadable or undecodable one is logged as well.
std::shared_ptr<Engine::Texture> LoadSystemScreenshot(const std::filesystem::path& path) {
    std::string why;
    const std::optional<std::uintmax_t> size = SystemSaveFileSize(path, why);
    if (!size)
        return nullptr;
    // Checked before the read, so an oversized file is not brought into memory. A file of exactly
    // 16 MiB, 16,777,216 bytes, still passes.
    if (*size > kMaxScreenshotFileBytes) {
        TavoDebug::LogWarning("The save screenshot '" + path.string() +
                              "' is too large to be read; it is not shown.");
        return nullptr;
    }
    Engine::BytesReadResult bytes = Engine::ReadBytesFile(path);
    if (!bytes) {
        TavoDebug::LogWarning("Cannot read the save screenshot: " + bytes.error);
        return nullptr;
    }
    Engine::Image image;
    std::string error;
    if (!Engine::DecodeImage(bytes.contents, image, error)) {
        TavoDebug::LogWarning("The save screenshot '" + path.string() + "' cannot be decoded: " + error);
        return nullptr;
    }
    return std::shared_ptr<Engine::Texture>(
        Engine::Texture::FromImage(std::move(image), path.filename().string()));
}

}  // namespace

std::vector<SaveFile> SaveFileHandler_SystemFile::GatherSaveFiles(const SaveLocation& where, int profileID) {
    std::vector<SaveFile> found;
    Engine::RemoveStaleTemporaryFiles(where.directory);
    for (int id = 0; id < kMaxSaveSlots; ++id) {
        const std::filesystem::path path = where.SavePath(id, profileID);
        std::error_code error;
        // symlink_status looks at the link itself, so an empty slot is passed over silently while
        // a dangling link counts as present and reaches the warning below.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
            continue;
        std::string why;
        if (!SystemSaveFileSize(path, why)) {
            TavoDebug::LogWarning("The save file '" + path.string() +
                                  "' is left out of the saves list: " + why + ".");
            continue;
        }
        std::string label = id == 0 ? std::string("Autosave") : "Save " + std::to_string(id);
        std::int64_t seconds = 0;
        if (where.saveTimeDisplay != SaveTimeDisplay::None) {
            if (const auto written = Engine::LastWriteTime(path)) {
                // The autosave keeps 0 seconds, as does a save whose time is unreadable or not
                // displayed.
                if (id != 0)
                    seconds = Engine::SecondsSince2015(*written);
                label += where.GetTimeString(*written);
            }
        }
        std::shared_ptr<Engine::Texture> picture;
        std::string pictureFile;
        if (where.takeScreenshots) {
            const std::filesystem::path picturePath = where.ScreenshotPath(id, profileID);
            picture = LoadSystemScreenshot(picturePath);
            if (picture)
                pictureFile = picturePath.string();
        }
        // A negative profileID is resolved to the active one here, so the entry keeps its profile
        // even if another becomes active later.
        found.emplace_back(id, profileID < 0 ? where.activeProfileID : profileID, std::move(label),
                           path.string(), id == 0, std::move(picture), std::move(pictureFile), seconds);
    }
    return found;
}

std::unique_ptr<PendingSaveWrite> SaveFileHandler_SystemFile::Save(
    const SaveLocation& where, const SaveFile& file, std::string data,
    std::shared_ptr<const Engine::Image> screenshot) {
    // Both paths are worked out on the calling thread and copied into the task, which therefore
    // does not depend on where or file still existing.
    const std::filesystem::path path = where.SavePath(file.saveID, file.profileID);
    const std::filesystem::path picturePath = where.ScreenshotPath(file.saveID, file.profileID);
    std::error_code error;
    std::filesystem::create_directories(where.directory, error);
    // Encoding, flushing and renaming can take longer than a frame; they run on their own thread.
    return std::make_unique<PendingSaveWrite>(std::async(
        std::launch::async, [path, picturePath, text = std::move(data), picture = std::move(screenshot)]() {
            SaveWriteResult result;
            // A picture that cannot be encoded or written leaves a warning in the result, and the
            // save text is still written below.
            if (picture) {
                std::vector<std::uint8_t> jpeg;
                std::string why;
                if (!Engine::EncodeImage(*picture, Engine::ImageFormat::Jpeg, jpeg, why))
                    result.screenshotWarning = "The save screenshot could not be encoded: " + why;
                else if (Engine::FileResult shot = Engine::WriteBytesFileAtomic(picturePath, jpeg); !shot)
                    result.screenshotWarning = "The save screenshot could not be written: " + shot.error;
            }
            result.file = Engine::WriteTextFileAtomic(path, text);
            return result;
        }));
}

SaveReadResult SaveFileHandler_SystemFile::Load(const SaveLocation& where, const SaveFile& file, bool doLog) {
    (void)where;
    SaveReadResult result;
    const std::filesystem::path path = file.fileName;
    std::string why;
    const std::optional<std::uintmax_t> size = SystemSaveFileSize(path, why);
    if (!size) {
        result.error = "the file '" + path.string() + "' cannot be read: " + why;
        return result;
    }
    if (*size > kMaxSaveFileBytes) {
        result.error = "the file '" + path.string() + "' is " + std::to_string(*size) +
                       " bytes, more than a save can be";
        return result;
    }
    Engine::TextReadResult text = Engine::ReadTextFile(path);
    if (!text) {
        result.error = text.error;
        return result;
    }
    // An empty file is still a successful read with empty contents; it just is not logged.
    if (doLog && !text.contents.empty())
        TavoDebug::Log("File read: " + path.string());
    result.ok = true;
    result.contents = std::move(text.contents);
    return result;
}

// The return value speaks for the save file alone: false when it has no name, is absent or cannot
// be removed.
bool SaveFileHandler_SystemFile::Delete(const SaveLocation& where, const SaveFile& file) {
    if (file.fileName.empty() || !Engine::FileExists(file.fileName))
        return false;
    if (Engine::FileResult removed = Engine::DeleteFile(file.fileName); !removed) {
        TavoDebug::LogWarning(removed.error);
        return false;
    }
    // Reached once the save is gone, so a failed deletion keeps its picture. This path comes from
    // the IDs, not from the save's file name.
    const std::filesystem::path picture = where.ScreenshotPath(file.saveID, file.profileID);
    if (Engine::FileExists(picture))
        Engine::DeleteFile(picture);
    TavoDebug::Log("File deleted: " + file.fileName);
    return true;
}

}  // namespace Tavo
