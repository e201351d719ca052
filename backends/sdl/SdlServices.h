#pragma once
// The desktop backend's platform services. The screen is the window's drawing area and density
// (SdlPlatform keeps them current) with the safe-area insets given on the command line, so a
// desktop can show a phone's notch; frames are read from the SoftwareScreen the window shows;
// pictures through SDL_image, fonts through SDL_ttf, sound through SDL's audio device
// (SdlAudioDevice); web
// addresses go to the system's browser (SDL_OpenURL); the clipboard is the system's while SDL's
// video runs; sharing a text puts it on the clipboard (a desktop has no share sheet); the culture
// is the locale settings' (LC_ALL, LC_TIME, LANG).

#include <memory>
#include <string>

#include "engine/platform/PlatformServices.h"

namespace Engine {

class SoftwareScreen;

class SdlServices final : public PlatformServices {
public:
    // `screen` (may be null for tools without frames) must outlive the services.
    explicit SdlServices(SoftwareScreen* screen = nullptr, SafeAreaInsets safeArea = {});
    ~SdlServices() override;

    ScreenMetrics GetScreenMetrics() const override { return metrics_; }
    // The window's size and density; the insets stay as configured.
    void SetWindowMetrics(int width, int height, float dpi);

    bool ReadFrame(const DrawList& list, Image& frame) override;
    ImageCodec* Images() override { return images_.get(); }
    GlyphRasterizer* Glyphs() override { return glyphs_.get(); }
    std::unique_ptr<AudioDevice> CreateAudioDevice() override;
    bool ShareText(std::string_view text) override;
    void SetClipboardText(std::string_view text) override;
    std::string ClipboardText() const override;
    std::string Culture() const override;

protected:
    bool OpenUrl(const std::string& url) override;

private:
    SoftwareScreen* screen_;
    ScreenMetrics metrics_;
    std::unique_ptr<ImageCodec> images_;
    std::unique_ptr<GlyphRasterizer> glyphs_;
};

}  // namespace Engine
