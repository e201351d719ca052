#pragma once
// The SDL drawing path without a GPU or a window: SDL's software renderer drawing into a surface,
// read back in engine row order, beside the software rasteriser's picture of the same list.

#include <SDL.h>

#include <memory>

#include "backends/sdl/SdlDrawListPresenter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace Engine::Testing {

class SurfaceDrawTarget {
public:
    SurfaceDrawTarget(int width, int height);
    ~SurfaceDrawTarget();
    SurfaceDrawTarget(const SurfaceDrawTarget&) = delete;
    SurfaceDrawTarget& operator=(const SurfaceDrawTarget&) = delete;

    bool Valid() const { return renderer_ != nullptr; }
    SdlDrawListPresenter& Presenter() { return *presenter_; }
    // Draws `list` through the presenter and returns the picture, rows from the bottom.
    Image Draw(const DrawList& list);

private:
    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawListPresenter> presenter_;
};

// How far two pictures of one size are apart.
struct PictureDifference {
    int maxChannel = 0;        // the largest difference of one channel (0..255)
    double meanChannel = 0;    // the mean difference over every channel of every pixel
    double farPixelShare = 0;  // the share of pixels with a channel more than `far` apart
};
PictureDifference ComparePictures(const Image& a, const Image& b, int far);

}  // namespace Engine::Testing
