#pragma once
// The headless backend's platform services: everything a run without a window or a person needs,
// deterministic. The screen is the configured size with the configured safe-area insets (so a
// desktop run can show a phone's notch); frames are read from the SoftwareScreen; pictures and
// fonts go through the desktop libraries (SDL_image, SDL_ttf), which need no display; sound goes
// to the silent device, pumped with the frame time; web addresses and shared texts are recorded
// and logged, not handed to any program; the clipboard is kept in memory; the culture is the
// configured one ("" for invariant).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace Engine {

class SoftwareScreen;

struct HeadlessServiceOptions {
    int width = 1280;  // screen pixels; at least 1
    int height = 720;
    SafeAreaInsets safeArea;
    std::string culture;
    // Where the game keeps its files; unset: the desktop's folder (see DataDirectory.h).
    std::optional<std::filesystem::path> dataFolder;
};

class HeadlessServices final : public PlatformServices {
public:
    // The screen (null: frames are read by rendering the draw list in software) must outlive the
    // services.
    HeadlessServices(SoftwareScreen* screen, const HeadlessServiceOptions& options);
    ~HeadlessServices() override;

    ScreenMetrics GetScreenMetrics() const override { return metrics_; }
    // For tests that turn or resize the "device"; Runtime::ApplyScreen passes it on.
    void SetScreenMetrics(const ScreenMetrics& metrics) { metrics_ = metrics; }

    bool ReadFrame(const DrawList& list, Image& frame) override;
    ImageCodec* Images() override { return images_.get(); }
    GlyphRasterizer* Glyphs() override { return glyphs_.get(); }
    bool ShareText(std::string_view text) override;
    std::string Culture() const override { return culture_; }
    DataDirectoryResult DataFolder(std::string_view gameName) const override;

    // What the game opened and shared, in order.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const std::vector<std::string>& SharedTexts() const { return sharedTexts_; }

protected:
    bool OpenUrl(const std::string& url) override;

private:
    SoftwareScreen* screen_;
    ScreenMetrics metrics_;
    std::string culture_;
    std::optional<std::filesystem::path> dataFolder_;
    std::unique_ptr<ImageCodec> images_;
    std::unique_ptr<GlyphRasterizer> glyphs_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> sharedTexts_;
};

}  // namespace Engine
