/*
 * Chooses the record format: SaveFormatHandler for writing, from the override and the settings,
 * and HandlerForText for reading, from how the text begins. A save can therefore still be
 * recognised after the write format is changed.
 */
#include "tavo/save/format/FileFormatHandler.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

namespace {
const IFileFormatHandler* gFileFormatHandlerOverride = nullptr;
}  // namespace

const IFileFormatHandler& SaveFormatHandler() {
    if (gFileFormatHandlerOverride)
        return *gFileFormatHandlerOverride;
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without a settings manager the choice is Binary.
    return settings && settings->useJsonSerialization ? JsonFormatHandler() : BinaryFormatHandler();
}

void SetFileFormatHandlerOverride(const IFileFormatHandler* handler) {
    // A read-only handler clears an earlier override, as nullptr does. The pointer is not owned,
    // so the handler must outlive its use here.
    gFileFormatHandlerOverride = handler && handler->CanWrite() ? handler : nullptr;
}

const IFileFormatHandler* HandlerForText(std::string_view text) {
    for (const IFileFormatHandler* handler :
         {&JsonFormatHandler(), &BinaryFormatHandler(), &XmlFormatHandler()}) {
        if (text.starts_with(handler->GetSaveMethod()))
            return handler;
    }
    if (text.starts_with("<?xml"))
        return &XmlFormatHandler();
    return nullptr;
}

std::string_view StripSaveMethod(std::string_view text, const IFileFormatHandler& handler) {
    if (text.starts_with(handler.GetSaveMethod()))
        text.remove_prefix(handler.GetSaveMethod().size());
    return text;
}

}  // namespace Tavo
