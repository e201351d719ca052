/*
 * Builds, flips and crops pixel blocks, copying whole rows between images that each own their
 * pixels.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace Engine {

// The pixel count uses the clamped members, which are declared before `pixels` and so are set
// first: Image(-3, 5) holds no pixels.
Image::Image(int w, int h, ColorBytes fill)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Image::Fill(ColorBytes color) {
    std::fill(pixels.begin(), pixels.end(), color);
}

Image Image::FlippedVertically() const {
    Image flipped(width, height);
    // An empty image has no element for At to refer to, so it must not reach the loop.
    if (flipped.Empty())
        return flipped;
    for (int y = 0; y < height; ++y) {
        std::copy_n(&At(0, y), width, &flipped.At(0, height - 1 - y));
    }
    return flipped;
}

Image Image::Cropped(int x, int y, int w, int h) const {
    const int x0 = std::clamp(x, 0, width);
    const int y0 = std::clamp(y, 0, height);
    // The lower bound x0 turns a negative w into an empty part. With width 10, x = -2 and w = 5
    // give columns 0 to 2.
    const int x1 = std::clamp(x + w, x0, width);
    const int y1 = std::clamp(y + h, y0, height);
    Image part(x1 - x0, y1 - y0);
    if (part.Empty())
        return part;
    for (int row = y0; row < y1; ++row) {
        std::copy_n(&At(x0, row), part.width, &part.At(0, row - y0));
    }
    return part;
}

}  // namespace Engine
