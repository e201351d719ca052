#pragma once
// A resizable desktop window that shows frames rendered on the CPU.
//
// Each frame is uploaded to one streaming texture of an SDL renderer (a GPU one when the system
// has it, else SDL's software renderer) and stretched over the window. The picture is thus drawn
// by the same software rasteriser as headless screenshots, pixel for pixel.

#include <memory>
#include <string>

#include "engine/render/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct SdlWindowOptions {
    int width = 1280;  // pixels; at least 1
    int height = 720;
    std::string title = "Tavo";
    bool vsync = true;
    // SDL's video driver ("x11", "wayland", "dummy", "offscreen"...); empty lets SDL choose.
    std::string videoDriver;
};

class SdlWindow {
public:
    // Starts SDL's video and opens the window. Empty, with `error` saying why (e.g. no display),
    // when there is no video device or no renderer for it.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The size of the drawing area in pixels, as it is now.
    int Width() const;
    int Height() const;
    // The name of the SDL renderer in use ("opengl", "software", ...).
    const std::string& RendererName() const { return rendererName_; }
    // True when presenting waits for the display's refresh.
    bool HasVsync() const { return vsync_; }
    // The diagonal pixels per inch of the window's display; 0 when the system does not say.
    float Dpi() const;

    // The SDL window, for callers that need SDL itself; owned by this object.
    SDL_Window* Native() const { return window_; }

    // Shows `frame` (engine row order, see Image.h) stretched over the window. An empty frame
    // shows black. False, with the reason logged once, when SDL cannot take the frame.
    bool Present(const Image& frame);

private:
    SdlWindow() = default;
    bool EnsureTexture(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::string rendererName_;
    bool vsync_ = false;
    bool videoStarted_ = false;
    bool reportedFailure_ = false;
};

}  // namespace Engine
