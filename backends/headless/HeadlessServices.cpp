/*
 * Answers the engine's platform calls from fixed state: the constructor takes the screen size,
 * insets, culture and data folder from the options and makes the picture and font objects. Frames
 * come from the attached screen, or from the base class without one. Shared texts and opened
 * addresses are appended to lists in call order and logged, and report success, so the game
 * carries on as if they had worked.
 */
#include "backends/headless/HeadlessServices.h"

#include <algorithm>
#include <system_error>

#include "backends/fonts/TtfGlyphRasterizer.h"
#include "backends/headless/SoftwareScreen.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/log/Log.h"

namespace Engine {

HeadlessServices::HeadlessServices(SoftwareScreen* screen, const HeadlessServiceOptions& options)
    : screen_(screen),
      culture_(options.culture),
      dataFolder_(options.dataFolder),
      images_(std::make_unique<SdlImageCodec>()),
      glyphs_(std::make_unique<TtfGlyphRasterizer>()) {
    // A zero or negative size becomes 1, so options of 0 by 720 give a screen of 1 by 720.
    metrics_.width = std::max(options.width, 1);
    metrics_.height = std::max(options.height, 1);
    metrics_.insets = options.safeArea;
}

HeadlessServices::~HeadlessServices() = default;

bool HeadlessServices::ReadFrame(const DrawList& list, Image& frame) {
    return screen_ ? screen_->ReadFrame(list, frame) : PlatformServices::ReadFrame(list, frame);
}

bool HeadlessServices::ShareText(std::string_view text) {
    sharedTexts_.emplace_back(text);
    Log::Info("Shared a text (headless, not sent anywhere): " + std::string(text));
    return true;
}

bool HeadlessServices::OpenUrl(const std::string& url) {
    openedUrls_.push_back(url);
    Log::Info("Opened " + url + " (headless, no browser started)");
    return true;
}

DataDirectoryResult HeadlessServices::DataFolder(std::string_view gameName) const {
    if (!dataFolder_)
        return PlatformServices::DataFolder(gameName);
    std::error_code error;
    std::filesystem::create_directories(*dataFolder_, error);
    // An existing folder is no error to create_directories; the second test refuses a path that
    // exists as something else. The game's name is not added to a configured folder, so two games
    // given the same one share it.
    if (error || !std::filesystem::is_directory(*dataFolder_)) {
        return DataDirectoryResult{false,
                                   {},
                                   "Cannot create the data folder " + dataFolder_->string() +
                                       (error ? ": " + error.message() : ": it is not a folder")};
    }
    return DataDirectoryResult{true, *dataFolder_, {}};
}

}  // namespace Engine
