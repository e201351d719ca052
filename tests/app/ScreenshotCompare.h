#pragma once
// Reading screenshots back and comparing them with reference pictures, for the tests that run the
// player. A picture codec must be installed (the tests install a backend's services).

#include <filesystem>

#include "engine/render/Image.h"

namespace App::Testing {

// The picture in the PNG file; empty, with a test failure naming the file, when it cannot be read.
Engine::Image ReadScreenshot(const std::filesystem::path& path);

// The number of pixels in [x0, x1) x [y0, y1) whose colour differs by more than a small step
// (fonts and rounding move a few edge pixels; a changed text or sprite moves thousands);
// -1 when the pictures differ in size.
int DifferingPixels(const Engine::Image& a, const Engine::Image& b, int x0, int y0, int x1, int y1);

// The share of the whole picture's pixels that differ so; 1 when the sizes differ or it is empty.
double DifferingShare(const Engine::Image& actual, const Engine::Image& expected);

}  // namespace App::Testing
