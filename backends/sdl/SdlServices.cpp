/*
 * Answers the engine's platform requests through SDL and falls back on the PlatformServices base
 * when there is no screen to read frames from or SDL's video is not running. Window metrics are
 * pushed in through SetWindowMetrics and only handed back on request, so they are as current as
 * the last such call.
 */
#include "backends/sdl/SdlServices.h"

#include <SDL.h>

#include "backends/fonts/TtfGlyphRasterizer.h"
#include "backends/headless/SoftwareScreen.h"
#include "backends/sdl/SdlAudioDevice.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/log/Log.h"
#include "engine/storage/Dates.h"

namespace Engine {

SdlServices::SdlServices(SoftwareScreen* screen, SafeAreaInsets safeArea)
    : screen_(screen),
      images_(std::make_unique<SdlImageCodec>()),
      glyphs_(std::make_unique<TtfGlyphRasterizer>()) {
    metrics_.insets = safeArea;
}

SdlServices::~SdlServices() = default;

void SdlServices::SetWindowMetrics(int width, int height, float dpi) {
    metrics_.width = width;
    metrics_.height = height;
    // A density of 0, which SdlWindow::Dpi returns when the display reports none, leaves the
    // previous value in place.
    if (dpi > 0)
        metrics_.dpi = dpi;
}

bool SdlServices::ReadFrame(const DrawList& list, Image& frame) {
    return screen_ ? screen_->ReadFrame(list, frame) : PlatformServices::ReadFrame(list, frame);
}

std::unique_ptr<AudioDevice> SdlServices::CreateAudioDevice() {
    return std::make_unique<SdlAudioDevice>();
}

bool SdlServices::ShareText(std::string_view text) {
    SetClipboardText(text);
    Log::Info("A desktop cannot share; the text was put on the clipboard instead");
    return true;
}

void SdlServices::SetClipboardText(std::string_view text) {
    // ClipboardText makes the same test, so a write and a later read use the same clipboard as
    // long as the video state does not change between them.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        PlatformServices::SetClipboardText(text);
        return;
    }
    // A string_view need not end in a null character, which SDL's C interface requires.
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0)
        Log::Warning(std::string("Cannot put the text on the clipboard: ") + SDL_GetError());
}

std::string SdlServices::ClipboardText() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return PlatformServices::ClipboardText();
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL hands over ownership of the buffer, so it is freed here once the text is copied.
    SDL_free(text);
    return copy;
}

std::string SdlServices::Culture() const {
    return DeviceCulture();
}

bool SdlServices::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("The system could not open the URL '" + url + "': " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
