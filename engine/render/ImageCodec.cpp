/*
 * Keeps the one process-wide codec and wraps its calls in checks. DecodeImage reads the header,
 * lets the codec decode, then compares the result with that header; EncodeImage passes straight
 * through once a codec is found.
 */
#include "engine/render/ImageCodec.h"

#include "engine/render/PictureHeader.h"

namespace Engine {
namespace {

std::shared_ptr<ImageCodec>& InstalledCodec() {
    static std::shared_ptr<ImageCodec> codec;
    return codec;
}

constexpr const char* kNoCodec = "no image codec is installed (the backend installs one at start)";

}  // namespace

// Drops the reference to the previous codec, so a pointer obtained from Installed() should not be
// kept across this call.
void ImageCodec::Install(std::shared_ptr<ImageCodec> codec) {
    InstalledCodec() = std::move(codec);
}

ImageCodec* ImageCodec::Installed() {
    return InstalledCodec().get();
}

// `out` is meaningful only when this returns true: some failures leave in it whatever the codec
// wrote.
bool DecodeImage(std::span<const std::uint8_t> bytes, Image& out, std::string& error) {
    ImageCodec* codec = ImageCodec::Installed();
    if (!codec) {
        error = kNoCodec;
        return false;
    }
    // The header is checked before the codec sees the bytes, whichever codec is installed.
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes, error);
    if (!header)
        return false;
    if (!codec->Decode(bytes, out, error))
        return false;
    // Image::At indexes by width and height without a bounds check, so the pixel count must match
    // them exactly. Ruling out negative sizes here also makes the unsigned casts below exact.
    if (out.width <= 0 || out.height <= 0 ||
        out.pixels.size() != static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height)) {
        error = "the decoder returned an empty or inconsistent picture";
        return false;
    }
    if (static_cast<std::uint32_t>(out.width) != header->width ||
        static_cast<std::uint32_t>(out.height) != header->height) {
        error = "the decoded picture's size differs from its header's";
        out = Image();
        return false;
    }
    return true;
}

bool EncodeImage(const Image& image, ImageFormat format, std::vector<std::uint8_t>& out, std::string& error,
                 int quality) {
    ImageCodec* codec = ImageCodec::Installed();
    if (!codec) {
        error = kNoCodec;
        return false;
    }
    return codec->Encode(image, format, quality, out, error);
}

}  // namespace Engine
