#pragma once
// A resizable desktop window and its SDL renderer, with two ways to show a frame:
//   GPU draw list   when SDL gives an accelerated renderer, the frame's draw list is drawn by it
//                   (SdlDrawListPresenter: textures uploaded once, triangles per item);
//   software frame  otherwise, the frame rasterised on the CPU (the same pixels as headless
//                   screenshots) is uploaded as one streaming texture and stretched over the window.

#include <memory>
#include <string>

#include "engine/render/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class DrawList;
class SdlDrawListPresenter;

enum class SdlDrawPath : int { Auto = 0, DrawList = 1, SoftwareFrame = 2 };

struct SdlWindowOptions {
    int width = 1280;  // pixels; at least 1
    int height = 720;
    std::string title = "Tavo";
    bool vsync = true;
    // SDL's video driver ("x11", "wayland", "dummy", "offscreen"...); empty lets SDL choose.
    std::string videoDriver;
    // Which path shows frames: the draw list when the renderer is accelerated (Auto), always
    // (also on SDL's software renderer: tests run the GPU path without a GPU that way), or never.
    SdlDrawPath drawPath = SdlDrawPath::Auto;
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

    // True when frames are drawn from their draw lists (the GPU path).
    bool DrawsDrawLists() const { return presenter_ != nullptr; }
    // GPU path: draws `list` into the back buffer without showing it; false (logged once) when
    // SDL refused part of it.
    bool DrawFrame(const DrawList& list);
    // GPU path: the back buffer as drawn so far, rows from the bottom (before Show). False, with
    // the reason logged, when SDL cannot read it.
    bool ReadPixels(Image& frame);
    // GPU path: darkens the window's pixels outside [left, right) x [bottom, top) (engine rows) to
    // a quarter, as the software frame path does for the safe area.
    void DarkenOutside(int left, int bottom, int right, int top);
    // GPU path: shows the back buffer (waits for the display's refresh with vsync).
    void Show();
    // GPU path: SDL lost its textures (device reset); upload everything again.
    void ForgetTextures();
    SdlDrawListPresenter* Presenter() const { return presenter_.get(); }

private:
    SdlWindow() = default;
    bool EnsureTexture(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<SdlDrawListPresenter> presenter_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::string rendererName_;
    bool vsync_ = false;
    bool videoStarted_ = false;
    bool reportedFailure_ = false;
};

}  // namespace Engine
