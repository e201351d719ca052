#pragma once
// A block of RGBA8 pixels in memory: the pixels of a texture, a decoded picture, a rendered frame.
//
// Orientation, everywhere in the engine: row 0 is the BOTTOM row and x grows to the right, the same
// as screen points (origin bottom-left) and texture coordinates (uv (0, 0) is the bottom-left
// corner). Backends whose files or windows count rows from the top flip at their boundary.

#include <cstddef>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<ColorBytes> pixels;  // width * height, row by row from the bottom

    Image() = default;
    // A width x height image filled with `fill`; negative sizes count as 0.
    Image(int w, int h, ColorBytes fill = {});

    bool Empty() const { return width <= 0 || height <= 0; }
    // Only for 0 <= x < width, 0 <= y < height.
    ColorBytes& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const ColorBytes& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void Fill(ColorBytes color);
    // The same picture upside down (for codecs and windows that count rows from the top).
    Image FlippedVertically() const;
    // The part inside [x, x + w) x [y, y + h), clipped to the image (possibly empty).
    Image Cropped(int x, int y, int w, int h) const;
};

}  // namespace Engine
