/*
 * Turns a save ID and profile ID into file names and paths, and a time into the suffix of a save's
 * label. Both path methods go through GetSaveFilename, so a save and its screenshot differ in
 * extension alone. The results follow the SaveLocation's fields as they are at the time of the
 * call.
 */
#include "tavo/save/file/SaveLocation.h"

#include "engine/storage/Dates.h"

namespace Tavo {

std::string SaveLocation::GenerateSaveSuffix(int saveID, int profileID) const {
    if (!useProfiles)
        return "_" + std::to_string(saveID);
    // With active profile 2, save 3 and profile -1 give "_3_2".
    return "_" + std::to_string(saveID) + "_" + std::to_string(profileID < 0 ? activeProfileID : profileID);
}

std::string SaveLocation::GetSaveFilename(int saveID, int profileID,
                                          std::string_view extensionOverride) const {
    return prefix + GenerateSaveSuffix(saveID, profileID) +
           std::string(extensionOverride.empty() ? std::string_view(extension) : extensionOverride);
}

std::filesystem::path SaveLocation::SavePath(int saveID, int profileID) const {
    return directory / GetSaveFilename(saveID, profileID);
}

std::filesystem::path SaveLocation::ScreenshotPath(int saveID, int profileID) const {
    return directory / GetSaveFilename(saveID, profileID, kScreenshotExtension);
}

std::string SaveLocation::GetTimeString(std::chrono::system_clock::time_point time) const {
    // The offset is asked for the time being labelled, not for the current time.
    const std::chrono::seconds offset =
        useDeviceTimeZone ? Engine::DeviceUtcOffset(time) : std::chrono::seconds(0);
    switch (saveTimeDisplay) {
        case SaveTimeDisplay::None:
            return {};
        case SaveTimeDisplay::CustomFormat:
            return " (" + Engine::FormatDatePattern(time, customSaveFormat, culture, offset) + ")";
        case SaveTimeDisplay::TimeAndDate:
            return " (" + Engine::FormatShortDateTime(time, culture, offset) + ")";
        case SaveTimeDisplay::DateOnly:
        default:
            return " (" + Engine::FormatShortDate(time, culture, offset) + ")";
    }
}

std::string OptionsKeyName(std::string_view saveFileName) {
    if (saveFileName.empty())
        return "Profile";
    std::string name(saveFileName);
    // Only the space character is replaced: "My Game" becomes "My_Game", while a tab stays.
    for (char& c : name) {
        if (c == ' ')
            c = '_';
    }
    return name;
}

}  // namespace Tavo
