#pragma once
// What variables ask of the player's options. Options (tavo/save) implements it; it is found with
// KickStarter::options<IVariableOptions>(). Without it the option language is 0 and variables linked
// to the options are neither stored nor read back.

#include <string>

namespace Tavo {

class IVariableOptions {
public:
    virtual ~IVariableOptions() = default;
    // The text language chosen in the options (0 = the language the texts are written in).
    virtual int GetLanguage() const = 0;
    // The active profile's stored `linkedVariables` (the variable save text of the options-linked
    // globals); "" when there is none.
    virtual std::string GetLinkedVariables() const = 0;
    // Puts `linkedVariables` into the active profile's options record and writes that record to the
    // key-value store.
    virtual void SaveLinkedVariables(const std::string& linkedVariables) = 0;
};

}  // namespace Tavo
