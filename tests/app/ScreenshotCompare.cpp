/*
 * Reads screenshots and measures how far two of them differ. ReadScreenshot decodes a file,
 * DifferingPixels counts the unlike pixels in a rectangle, and DifferingShare turns that count for
 * the whole picture into a fraction from 0 to 1.
 */
#include "tests/app/ScreenshotCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/ImageCodec.h"
#include "engine/storage/TextFile.h"

namespace App::Testing {

Engine::Image ReadScreenshot(const std::filesystem::path& path) {
    Engine::Image image;
    const auto bytes = Engine::ReadBytesFile(path);
    std::string error = bytes ? std::string() : bytes.error;
    // Decoding is tried only after a successful read, so error holds the reason of whichever step
    // failed.
    if (!bytes || !Engine::DecodeImage(bytes.contents, image, error))
        ADD_FAILURE() << "cannot read " << path << ": " << error;
    return image;
}

int DifferingPixels(const Engine::Image& a, const Engine::Image& b, int x0, int y0, int x1, int y1) {
    if (a.width != b.width || a.height != b.height)
        return -1;
    int differing = 0;
    // The rectangle is clamped to the picture, so parts outside it count nothing.
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x) {
            const auto& p = a.At(x, y);
            const auto& q = b.At(x, y);
            // One channel suffices: 100 against 108 still matches, 100 against 109 differs.
            if (std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8)
                ++differing;
        }
    }
    return differing;
}

double DifferingShare(const Engine::Image& actual, const Engine::Image& expected) {
    const int differing = DifferingPixels(actual, expected, 0, 0, actual.width, actual.height);
    // Two empty pictures also give 1.0, not a match, which avoids dividing by zero.
    if (differing < 0 || actual.width == 0 || actual.height == 0)
        return 1.0;
    return static_cast<double>(differing) / (static_cast<double>(actual.width) * actual.height);
}

}  // namespace App::Testing
