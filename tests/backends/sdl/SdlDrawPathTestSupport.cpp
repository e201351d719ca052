/*
 * Draws a draw list through SDL and hands the result back as an Image with its rows from the
 * bottom, then measures how far two such images differ. The constructor sets up either a hidden
 * window on a named render driver or a memory surface with SDL's software renderer, and the
 * presenter exists only if a renderer came up, so Valid() has to hold before Draw. Both read-back
 * routes return the same form, with alpha forced to 255.
 */
#include "tests/backends/sdl/SdlDrawPathTestSupport.h"

#include <cstdlib>

namespace Engine::Testing {

SurfaceDrawTarget::SurfaceDrawTarget(int width, int height) : width_(width), height_(height) {
    // TAVO_TEST_SDL_RENDERER=opengl (with a display) runs the same comparisons on that renderer.
    if (const char* driver = std::getenv("TAVO_TEST_SDL_RENDERER"); driver && *driver) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (window_)
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
    } else {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_)
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (renderer_)
        presenter_ = std::make_unique<SdlDrawListPresenter>(renderer_);
}

SurfaceDrawTarget::~SurfaceDrawTarget() {
    // The presenter was built on the renderer, so it goes first, and the renderer goes before the
    // surface or window it draws to.
    presenter_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Image SurfaceDrawTarget::Draw(const DrawList& list) {
    presenter_->Draw(list);
    if (window_) {
        Image top(width_, height_);
        // A read with a null rectangle covers the current viewport, so that is widened to the
        // whole target first. The read has to precede the present, which leaves the back buffer
        // undefined.
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, top.pixels.data(), width_ * 4);
        SDL_RenderPresent(renderer_);
        Image picture = top.FlippedVertically();
        for (ColorBytes& p : picture.pixels)
            p.a = 255;
        return picture;
    }
    SDL_RenderPresent(renderer_);
    Image picture(surface_->w, surface_->h);
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y) {
        // The pitch counts bytes and may include padding, so rows are stepped by pitch / 4 pixels,
        // not by the width.
        const auto* row = static_cast<const ColorBytes*>(surface_->pixels) +
                          static_cast<std::ptrdiff_t>(y) * (surface_->pitch / 4);
        for (int x = 0; x < surface_->w; ++x) {
            ColorBytes p = row[x];
            p.a = 255;
            picture.At(x, surface_->h - 1 - y) = p;
        }
    }
    SDL_UnlockSurface(surface_);
    return picture;
}

PictureDifference ComparePictures(const Image& a, const Image& b, int far) {
    PictureDifference d;
    // Pictures that cannot be compared pixel by pixel score the worst values, which also keeps an
    // empty picture out of the divisions at the end.
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) {
        d.maxChannel = 255;
        d.meanChannel = 255;
        d.farPixelShare = 1;
        return d;
    }
    long long sum = 0;
    long long farPixels = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const ColorBytes p = a.pixels[i];
        const ColorBytes q = b.pixels[i];
        const int diffs[3] = {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)};
        int worst = 0;
        // Channel differences of 3, 0 and 14 with `far` at 12 add 17 to the sum and count the
        // pixel once as far.
        for (int v : diffs) {
            sum += v;
            worst = std::max(worst, v);
        }
        d.maxChannel = std::max(d.maxChannel, worst);
        if (worst > far)
            ++farPixels;
    }
    d.meanChannel = static_cast<double>(sum) / static_cast<double>(a.pixels.size() * 3);
    d.farPixelShare = static_cast<double>(farPixels) / static_cast<double>(a.pixels.size());
    return d;
}

}  // namespace Engine::Testing
