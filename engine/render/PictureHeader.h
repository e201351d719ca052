#pragma once
// What a picture file says about itself before any pixel is decoded: its format, told by the
// signature (only PNG and JPEG are pictures content may use), and its size, read from the PNG
// header or the JPEG frame header. Decoding is refused when the size is zero or beyond the caps,
// so a few hostile bytes can never ask for gigabytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/ImageCodec.h"

namespace Engine {

// The longest side a picture may have, in pixels.
inline constexpr std::uint32_t kMaxPictureSide = 16384;
// The most pixels a picture may have (8192 x 8192: 256 MB as RGBA8).
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{8192} * 8192;

struct PictureHeader {
    ImageFormat format = ImageFormat::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The format and size; nullopt with `error` saying why when the bytes are not a PNG or JPEG
// picture, the header is cut short or broken, or the size is zero or beyond the caps.
std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace Engine
