/*
 * Owns the SDL window, its renderer and the streaming texture, and offers two ways to put a frame
 * on screen. Present takes a finished image and clears, copies and shows it in one call. DrawFrame
 * instead has the presenter draw the list with the renderer; DarkenOutside may then shade the
 * edges, and nothing appears until Show. Open decides whether there is a presenter. Present and
 * DrawFrame share one flag, so only the first failure of either is logged.
 */
#include "backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "backends/sdl/SdlDrawListPresenter.h"
#include "engine/log/Log.h"

namespace Engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowOptions& options, std::string& error) {
    // SDL reads the driver hint while starting its video, so it has to be set before
    // SDL_InitSubSystem.
    if (!options.videoDriver.empty()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video device: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after a successful start, so the destructor's quit call is balanced. The early
    // returns below rely on that destructor to release whatever was created so far.
    window->videoStarted_ = true;
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 1), std::max(options.height, 1), SDL_WINDOW_RESIZABLE);
    if (!window->window_) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    // The software fallback is requested without vsync; vsync_ is therefore read back from the
    // renderer's flags below instead of being taken from the options.
    if (!window->renderer_) {
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->renderer_) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window->renderer_, &info) == 0) {
        window->rendererName_ = info.name ? info.name : "";
        window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        // Auto uses the presenter only on an accelerated renderer. Otherwise presenter_ stays null
        // and DrawFrame returns false, which leaves Present as the way to show frames.
        if (options.drawPath == SdlDrawPath::DrawList ||
            (options.drawPath == SdlDrawPath::Auto && accelerated))
            window->presenter_ = std::make_unique<SdlDrawListPresenter>(window->renderer_);
    }
    return window;
}

// Tears down in reverse order of creation: textures before their renderer, the renderer before its
// window, and the video subsystem last. Each step is skipped if Open never got that far.
SdlWindow::~SdlWindow() {
    presenter_.reset();  // its textures belong to the renderer
    if (texture_) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Measured in the renderer's output pixels, the units drawing uses, and at least 1 even if the
// query fails, so callers can divide by it.
int SdlWindow::Width() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return std::max(width, 1);
}

int SdlWindow::Height() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return std::max(height, 1);
}

// Returns 0 when the density is unknown, which SdlServices::SetWindowMetrics takes as a sign to
// keep its previous value.
float SdlWindow::Dpi() const {
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) {
        return 0;
    }
    return dpi;
}

// Replaces the streaming texture when the frame size changes. After a failure there is no texture
// and the stored size is 0, so the next frame tries again.
bool SdlWindow::EnsureTexture(int width, int height) {
    if (texture_ && textureWidth_ == width && textureHeight_ == height) {
        return true;
    }
    if (texture_) {
        SDL_DestroyTexture(texture_);
    }
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    textureWidth_ = texture_ ? width : 0;
    textureHeight_ = texture_ ? height : 0;
    return texture_ != nullptr;
}

bool SdlWindow::Present(const Image& frame) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    bool ok = true;
    if (!frame.Empty()) {
        void* pixels = nullptr;
        int pitch = 0;
        ok = EnsureTexture(frame.width, frame.height) &&
             SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0;
        if (ok) {
            // Rows are copied one at a time because they must be flipped and because SDL's pitch
            // may be wider than a row. In a frame 3 rows high, window row 0 takes frame row 2.
            const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * sizeof(ColorBytes);
            for (int row = 0; row < frame.height; ++row) {
                // The window's first row is the top one; the frame's the bottom one.
                std::memcpy(static_cast<std::uint8_t*>(pixels) + static_cast<std::size_t>(row) * pitch,
                            &frame.At(0, frame.height - 1 - row), rowBytes);
            }
            SDL_UnlockTexture(texture_);
            ok = SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) == 0;
        }
    }
    // Runs even after a failure, so the window then shows the cleared black instead of an old
    // picture.
    SDL_RenderPresent(renderer_);
    if (!ok && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error(std::string("The window cannot show the frame: ") + SDL_GetError());
    }
    return ok;
}

}  // namespace Engine

namespace Engine {

bool SdlWindow::DrawFrame(const DrawList& list) {
    const bool ok = presenter_ && presenter_->Draw(list);
    if (!ok && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error(std::string("The window cannot draw the frame: ") + SDL_GetError());
    }
    return ok;
}

bool SdlWindow::ReadPixels(Image& frame) {
    int width = 0;
    int height = 0;
    // Drops any viewport or clip left by earlier drawing, so that the read covers the whole
    // output.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error(std::string("Cannot read the window's pixels: ") + SDL_GetError());
        return false;
    }
    Image top(width, height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, top.pixels.data(),
                             width * static_cast<int>(sizeof(ColorBytes))) != 0) {
        Log::Error(std::string("Cannot read the window's pixels: ") + SDL_GetError());
        return false;
    }
    // SDL delivers the top row first and the engine keeps the bottom one first. The caller's frame
    // is replaced only once the read has succeeded.
    frame = top.FlippedVertically();
    for (ColorBytes& pixel : frame.pixels)
        pixel.a = 255;  // the window is opaque
    return true;
}

// The arguments are the edges of the area to keep clear, not inset widths, with bottom and top
// counted upwards. With a height of 800, bottom 30 and top 760, the upper strip covers SDL rows 0
// to 39 and the lower one 770 to 799. The side strips span only the 730 rows between, so no corner
// is darkened twice.
void SdlWindow::DarkenOutside(int left, int bottom, int right, int top) {
    const int h = Height();
    const int w = Width();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 191);  // keeps a quarter of the colour
    const SDL_Rect parts[4] = {{0, 0, w, h - top},
                               {0, h - bottom, w, bottom},
                               {0, h - top, left, top - bottom},
                               {right, h - top, w - right, top - bottom}};
    for (const SDL_Rect& part : parts) {
        if (part.w > 0 && part.h > 0)
            SDL_RenderFillRect(renderer_, &part);
    }
}

// SDL does not promise to keep the drawn contents after presenting, so ReadPixels has to come
// before this call.
void SdlWindow::Show() {
    SDL_RenderPresent(renderer_);
}

void SdlWindow::ForgetTextures() {
    if (presenter_)
        presenter_->ForgetTextures();
}

}  // namespace Engine
