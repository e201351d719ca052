/*
 * Builds save descriptors and converts their labels to and from the saved-text form.
 */
#include "tavo/save/SaveFile.h"

#include "engine/render/Texture.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

// Takes the label as given, without the decoding SetLabel applies. Negative times become 0, so -5
// is stored as 0 and 120 stays 120.
SaveFile::SaveFile(int id, int profile, std::string text, std::string file, bool autoSave,
                   std::shared_ptr<Engine::Texture> picture, std::string pictureFile,
                   std::int64_t secondsSince2015)
    : saveID(id),
      profileID(profile),
      label(std::move(text)),
      screenShot(std::move(picture)),
      fileName(std::move(file)),
      screenshotFilename(std::move(pictureFile)),
      isAutoSave(autoSave),
      updatedTime(secondsSince2015 > 0 ? secondsSince2015 : 0) {}

void SaveFile::SetLabel(const std::string& text) {
    label = PrepareStringForLoading(text);
}

std::string SaveFile::GetSafeLabel() const {
    return PrepareStringForSaving(label);
}

}  // namespace Tavo
