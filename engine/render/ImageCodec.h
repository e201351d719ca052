#pragma once
// Turning picture files into pixels and back. The engine reads no picture format itself: the
// backend's PlatformServices::Images provides the codec (PNG and JPEG), installed here by
// engine/platform/PlatformHooks.h (tests may install fakes). Without one, decoding and encoding fail
// with a message saying so.
//
// Images cross this interface in the engine's row order (row 0 at the bottom, see Image.h); a
// codec whose library counts rows from the top flips them.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

enum class ImageFormat : int { Png = 0, Jpeg = 1 };

class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    // Reads PNG or JPEG bytes into `out`. On failure returns false with `error` saying why
    // ("not a PNG or JPEG picture", "truncated data", ...).
    virtual bool Decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error) = 0;
    // Writes `image` as `format` (quality 1..100 for JPEG) into `out`. On failure returns false
    // with `error` set.
    virtual bool Encode(const Image& image, ImageFormat format, int quality, std::vector<std::uint8_t>& out,
                        std::string& error) = 0;

    // The codec every picture load uses; nullptr uninstalls. Shared so that the backend that
    // installed it can keep it alive.
    static void Install(std::shared_ptr<ImageCodec> codec);
    // nullptr when none is installed.
    static ImageCodec* Installed();
};

// Decodes with the installed codec after checking the header (PNG or JPEG by signature, a size
// within the caps of PictureHeader.h); false with `error` set when the header is refused, there is
// no codec or it fails.
bool DecodeImage(std::span<const std::uint8_t> bytes, Image& out, std::string& error);
// Encodes with the installed codec; false with `error` set when there is none or it fails.
bool EncodeImage(const Image& image, ImageFormat format, std::vector<std::uint8_t>& out, std::string& error,
                 int quality = 90);

}  // namespace Engine
