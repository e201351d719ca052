#pragma once
// SaveFile: the descriptor of one save game as the save list shows it.
//
// updatedTime is the whole seconds from 2015-01-01 to the file's last write (0 for the autosave and
// when the time is not read); ordering by update time puts the autosave first, then the newest.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace Tavo {

class SaveFile {
public:
    int saveID = 0;  // 0 is the autosave
    int profileID = 0;
    std::string label;
    std::shared_ptr<Engine::Texture> screenShot;  // nullptr for none
    std::string fileName;                         // full path (or the store key for the key-value handler)
    std::string screenshotFilename;               // full path; "" for none
    bool isAutoSave = false;
    std::int64_t updatedTime = 0;

    SaveFile() = default;
    SaveFile(int saveID, int profileID, std::string label, std::string fileName, bool isAutoSave,
             std::shared_ptr<Engine::Texture> screenShot, std::string screenshotFilename,
             std::int64_t secondsSince2015);

    // Stores the label after the saved-text decoding.
    void SetLabel(const std::string& text);
    // The label encoded for saving.
    std::string GetSafeLabel() const;
    // Same save ID and profile.
    bool IsSameSave(const SaveFile& other) const {
        return saveID == other.saveID && profileID == other.profileID;
    }
};

}  // namespace Tavo
