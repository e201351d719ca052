#pragma once
// Where the options of each profile are kept: the key-value store. The key of a profile is
// "Tavo_" + name + "_" + profile ID (name: the settings' save file name with blanks as "_", or
// "Profile"); the active profile is the integer key "Tavo_ActiveProfile" (0 when absent).

#include <string>

namespace Tavo {

inline constexpr const char* kActiveProfileKey = "Tavo_ActiveProfile";

class IOptionsFileHandler {
public:
    virtual ~IOptionsFileHandler() = default;
    virtual void SaveOptions(int profileID, const std::string& dataString, bool showLog) = 0;
    virtual std::string LoadOptions(int profileID, bool showLog) = 0;
    virtual void DeleteOptions(int profileID) = 0;
    virtual int GetActiveProfile() = 0;
    virtual void SetActiveProfile(int profileID) = 0;
    virtual bool DoesProfileExist(int profileID) = 0;
};

class OptionsFileHandler_KeyStore final : public IOptionsFileHandler {
public:
    // The options key of a profile for the settings' save file name.
    static std::string OptionsKey(int profileID);

    void SaveOptions(int profileID, const std::string& dataString, bool showLog) override;
    std::string LoadOptions(int profileID, bool showLog) override;
    void DeleteOptions(int profileID) override;
    int GetActiveProfile() override;
    void SetActiveProfile(int profileID) override;
    bool DoesProfileExist(int profileID) override;
};

}  // namespace Tavo
