/*
 * Converts between PNG or JPEG bytes and the engine's bottom-up RGBA8 images. Both directions
 * reverse the row order, because SDL surfaces start at the top row. Decoding reads the header
 * first, picks the matching loader and then checks the loaded size against that header. Encoding
 * writes through a small SDL stream that appends to a vector. Results are built in local objects
 * and moved to the caller last, so a failure leaves the output argument untouched and gives its
 * reason in the error string.
 */
#include "backends/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "engine/render/PictureHeader.h"

namespace Engine {

namespace {

// Row copies and the surface pitch below both count four bytes a pixel, so padding in ColorBytes
// would shift every pixel.
static_assert(sizeof(ColorBytes) == 4, "pixels are packed RGBA8");

// SDL has no growable memory stream, so encoding writes through one of ours into a vector.
Sint64 VectorSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}

// The stream can only append; -1 tells SDL that seeking failed.
Sint64 VectorSeek(SDL_RWops*, Sint64, int) {
    return -1;
}

size_t VectorRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Returns the number of items, not bytes, as SDL's write contract asks: size 4 and count 10 append
// 40 bytes and return 10. A smaller result would count as a failed write.
size_t VectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), first, first + size * count);
    return count;
}

// Frees only the stream object. The vector belongs to the caller and still holds the written bytes
// afterwards.
int VectorClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// The stream keeps a plain pointer to the vector, so the vector must outlive it and stay at the
// same address until the stream is closed.
SDL_RWops* WriteInto(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = VectorSize;
    rw->seek = VectorSeek;
    rw->read = VectorRead;
    rw->write = VectorWrite;
    rw->close = VectorClose;
    rw->hidden.unknown.data1 = &bytes;
    return rw;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Reads the library's latest error message, so call it right after the failing call, before
// another one replaces the text.
std::string SdlError(const char* what) {
    const char* detail = IMG_GetError();
    return std::string(what) + (detail && *detail ? std::string(": ") + detail : std::string());
}

}  // namespace

SdlImageCodec::SdlImageCodec() {
    // Loads PNG and JPEG support; a later call finds it loaded and does nothing more.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

bool SdlImageCodec::Decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error) {
    if (bytes.empty()) {
        error = "empty data, not a PNG or JPEG picture";
        return false;
    }
    // SDL takes the length as an int, and a larger size would be cut by the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "picture data too large";
        return false;
    }
    // The format comes from the signature and the size is checked before decoding; the library is
    // never left to guess a format, as its other readers trust sizes found in hostile bytes.
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes, error);
    if (!header)
        return false;
    // The stream reads the caller's bytes in place, without a copy, so it is closed before this
    // function returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SdlError("cannot read the picture data");
        return false;
    }
    SurfacePtr loaded(header->format == ImageFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw));
    // The loaders leave the stream open. Closing it before the result is tested covers success and
    // failure alike.
    SDL_RWclose(rw);
    if (!loaded) {
        error = SdlError("not a readable PNG or JPEG picture");
        return false;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || static_cast<std::uint32_t>(loaded->w) != header->width ||
        static_cast<std::uint32_t>(loaded->h) != header->height) {
        error = "the decoded picture's size differs from its header's";
        return false;
    }
    // RGBA32 means the bytes lie in the order r, g, b, a on little-endian and big-endian machines,
    // whatever layout the loader produced.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || !rgba->pixels) {
        error = SdlError("cannot convert the picture to RGBA");
        return false;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // A surface row may be padded, so the source advances by pitch while only the pixels are
    // copied. In a picture 3 pixels wide each copy is 12 bytes, even if the pitch is larger. With
    // 3 rows, source row 0 lands in image row 2.
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(ColorBytes);
    for (int row = 0; row < rgba->h; ++row) {
        // SDL's first row is the top one; the engine's the bottom one.
        std::memcpy(&image.At(0, rgba->h - 1 - row), pixels + static_cast<std::size_t>(row) * rgba->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    out = std::move(image);
    return true;
}

bool SdlImageCodec::Encode(const Image& image, ImageFormat format, int quality,
                           std::vector<std::uint8_t>& out, std::string& error) {
    // The surface made below trusts width and height, so a pixel vector of another length would
    // have the encoder read past its end.
    if (image.Empty() || image.pixels.size() !=
                             static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        error = "cannot encode an empty or inconsistent picture";
        return false;
    }
    const Image topDown = image.FlippedVertically();
    // SDL only reads the pixels here; the surface does not outlive topDown.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<ColorBytes*>(topDown.pixels.data()), image.width, image.height, 32,
        image.width * static_cast<int>(sizeof(ColorBytes)), SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = SdlError("cannot wrap the pixels for encoding");
        return false;
    }
    std::vector<std::uint8_t> bytes;
    SDL_RWops* rw = WriteInto(bytes);
    if (!rw) {
        error = SdlError("cannot open an output stream");
        return false;
    }
    // The argument 1 hands the stream to the encoder, which closes it through VectorClose; closing
    // it here as well would free it twice. A quality of 0 is raised to 1 and 250 is lowered to
    // 100.
    const int result = format == ImageFormat::Png
                           ? IMG_SavePNG_RW(surface.get(), rw, 1)
                           : IMG_SaveJPG_RW(surface.get(), rw, 1, std::clamp(quality, 1, 100));
    if (result != 0 || bytes.empty()) {
        error = SdlError(format == ImageFormat::Png ? "PNG encoding failed" : "JPEG encoding failed");
        return false;
    }
    out = std::move(bytes);
    return true;
}

}  // namespace Engine
