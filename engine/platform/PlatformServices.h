#pragma once
// The one list of what a backend provides to the engine. A backend (backends/sdl, backends/headless;
// later a web or phone backend) derives from PlatformServices, overrides what it has, and installs
// it with Runtime::InstallPlatform; nothing else installs backend hooks. Every entry has a default
// that works with no device at all, so a bare PlatformServices is the null platform:
//
//   screen          GetScreenMetrics: 1280 x 720 at 96 DPI, no insets
//   safe area       the screen minus ScreenMetrics::insets (a phone's notch and rounded corners)
//   frame reader    ReadFrame: the draw list rendered in software
//   image decoding  Images: none (picture loads fail, saying so)
//   glyphs          Glyphs: none (text is set in the engine's built-in box font)
//   audio output    CreateAudioDevice: the silent device (SilentAudioDevice.h), which keeps time
//   web address     OpenWebAddress: refused and logged (OpenUrl says whether the system took it)
//   share a text    ShareText: refused and logged
//   clipboard       kept in memory
//   quit            QuitRequested becomes true; the backend's loop ends the run
//   culture         "" (the invariant culture, see engine/storage/Dates.h)
//   data folder     DataFolder: engine/storage/DataDirectory.h's folder, created when missing
//
// Reached through the runtime (Runtime::Services()), never through a process-wide "current"
// pointer. Called on the main thread only, except that an AudioDevice may mix on its own thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/platform/AudioDevice.h"
#include "engine/storage/DataDirectory.h"

namespace Engine {

class DrawList;
class GlyphRasterizer;
struct Image;
class ImageCodec;

// Pixels cut off each edge of the screen (notch, rounded corners, system bars); 0 for none.
struct SafeAreaInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;
};

struct ScreenMetrics {
    int width = 1280;  // pixels; sizes below 1 count as 1
    int height = 720;
    float dpi = 96;  // values <= 0 keep the engine's last density
    SafeAreaInsets insets;

    // The safe area in screen pixels (origin at the bottom left, like input): the screen minus the
    // insets; insets that meet or cross leave an empty area at the screen's centre line, never a
    // negative one.
    Rect SafeArea() const;
};

class PlatformServices {
public:
    PlatformServices();
    virtual ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // --- Screen --------------------------------------------------------------------------------
    // The backend tells the engine when these change with Runtime::ApplyScreen.
    virtual ScreenMetrics GetScreenMetrics() const { return {}; }

    // --- Drawing and media ---------------------------------------------------------------------
    // The finished frame of `list` (screen size, row 0 at the bottom) for screen captures; false
    // when it cannot be read. The default renders the list in software.
    virtual bool ReadFrame(const DrawList& list, Image& frame);
    // The picture codec (PNG, JPEG); nullptr for none. Owned by the services.
    virtual ImageCodec* Images() { return nullptr; }
    // The font rasterizer; nullptr for the built-in box font. Owned by the services.
    virtual GlyphRasterizer* Glyphs() { return nullptr; }
    // A new sound device for the runtime's audio system, which owns it (Runtime::InstallPlatform
    // hands it over); never empty. The default is the silent device.
    virtual std::unique_ptr<AudioDevice> CreateAudioDevice();

    // --- Device services -----------------------------------------------------------------------
    // The addresses the game may open, by name, as its settings give them. Replaces the earlier set.
    void SetWebAddresses(std::map<std::string, std::string, std::less<>> addressesByName);
    // Opens the address the settings name `name`: refused (and logged, naming it) when no address
    // has that name or the address is not a web or mail link (IsOpenableUrl). True when the system
    // took it.
    bool OpenWebAddress(std::string_view name);
    // Offers `text` to the device's share sheet; false (logged) when the device has none.
    virtual bool ShareText(std::string_view text);
    virtual void SetClipboardText(std::string_view text) { clipboard_ = std::string(text); }
    virtual std::string ClipboardText() const { return clipboard_; }
    // Asks the backend to end the run after the frame now running.
    virtual void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The device's culture for display dates, like "ja-JP"; "" for the invariant culture.
    virtual std::string Culture() const { return {}; }
    // The folder for saves, options and the key-value store of the game named `gameName`.
    virtual DataDirectoryResult DataFolder(std::string_view gameName) const;

protected:
    // Hands a checked web or mail link to the system; true when it took it. The default has no
    // system to hand it to.
    virtual bool OpenUrl(const std::string& url);

private:
    std::map<std::string, std::string, std::less<>> webAddresses_;
    std::string clipboard_;
    bool quitRequested_ = false;
};

}  // namespace Engine
