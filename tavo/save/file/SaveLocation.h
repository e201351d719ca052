#pragma once
// Where and how the save files of the running game are named: rebuilt from the settings and the
// active profile for every call, so the file handlers keep no state of their own.
//
// File name = prefix + suffix + extension; suffix "_" + saveID without profiles, "_" + saveID +
// "_" + profileID with them. Example: prefix "Game", save 3, JSON: "Game_3.savj"; with profiles
// and profile 1: "Game_3_1.savj". The screenshot uses ".jpg" in place of the extension.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "tavo/kernel/SettingsEnums.h"

namespace Tavo {

class SettingsManager;

inline constexpr int kMaxSaveSlots = 50;  // save IDs 0..49; 0 is the autosave
inline constexpr std::string_view kScreenshotExtension = ".jpg";
// Larger files are not read: no genuine save of this game comes near it.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 64u * 1024u * 1024u;
inline constexpr std::uintmax_t kMaxScreenshotFileBytes = 16u * 1024u * 1024u;

struct SaveLocation {
    std::filesystem::path directory;
    std::string prefix = "Game";  // the settings' SavePrefix(), safe for a file name
    std::string extension = ".savj";
    bool useProfiles = false;
    int activeProfileID = 0;
    SaveTimeDisplay saveTimeDisplay = SaveTimeDisplay::DateOnly;
    std::string customSaveFormat;
    bool takeScreenshots = false;
    std::string culture;            // "" is the invariant culture
    bool useDeviceTimeZone = true;  // false: labels in UTC (tests)

    // profileID -1 is the active profile.
    std::string GenerateSaveSuffix(int saveID, int profileID) const;
    // An empty extension is the save extension.
    std::string GetSaveFilename(int saveID, int profileID, std::string_view extensionOverride = {}) const;
    std::filesystem::path SavePath(int saveID, int profileID) const;
    std::filesystem::path ScreenshotPath(int saveID, int profileID) const;
    // " (date)", " (date time)", " (custom)" or "" by saveTimeDisplay.
    std::string GetTimeString(std::chrono::system_clock::time_point time) const;
};

// The options-key name: the prefix's blanks replaced by "_", "Profile" when it is empty.
std::string OptionsKeyName(std::string_view saveFileName);

}  // namespace Tavo
