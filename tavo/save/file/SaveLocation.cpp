#include "tavo/save/file/SaveLocation.h"

#include "engine/storage/Dates.h"

namespace Tavo {

std::string SaveLocation::GenerateSaveSuffix(int saveID, int profileID) const {
    if (!useProfiles)
        return "_" + std::to_string(saveID);
    return "_" + std::to_string(saveID) + "_" + std::to_string(profileID < 0 ? activeProfileID : profileID);
}

std::string SaveLocation::GetSaveFilename(int saveID, int profileID, std::string_view extensionOverride) const {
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
    const std::chrono::seconds offset = useDeviceTimeZone ? Engine::DeviceUtcOffset(time) : std::chrono::seconds(0);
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

std::string SafeSavePrefix(std::string_view prefix) {
    std::string out;
    bool usable = false;
    for (const char c : prefix) {
        const auto byte = static_cast<unsigned char>(c);
        const bool keep = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          byte == '_' || byte == '-' || byte >= 0x80;
        out.push_back(keep ? c : '_');
        usable = usable || (keep && c != '_');
    }
    if (!usable || out.size() > 120)
        return usable ? out.substr(0, 120) : "Tavo";
    return out;
}

std::string OptionsKeyName(std::string_view saveFileName) {
    if (saveFileName.empty())
        return "Profile";
    std::string name(saveFileName);
    for (char& c : name) {
        if (c == ' ')
            c = '_';
    }
    return name;
}

}  // namespace Tavo
