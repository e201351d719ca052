#pragma once
// The desktop image codec: PNG and JPEG through SDL_image. It needs no window or display, so the
// headless backend and tests use it as well.

#include "engine/render/ImageCodec.h"

namespace Engine {

class SdlImageCodec final : public ImageCodec {
public:
    SdlImageCodec();

    // PNG or JPEG, told by the signature, with the size checked against the caps of PictureHeader.h
    // before decoding, converted to RGBA8. Other formats are refused.
    bool Decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error) override;
    // PNG keeps the alpha channel; JPEG drops it. quality is clamped to 1..100 (JPEG only).
    bool Encode(const Image& image, ImageFormat format, int quality, std::vector<std::uint8_t>& out,
                std::string& error) override;
};

}  // namespace Engine
