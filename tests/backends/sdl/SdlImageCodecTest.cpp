/*
 * Checks that pictures survive encoding and decoding through the SDL codec and that unusable bytes
 * are refused with a fitting reason. Round trips compare pixels, one test reads a file back
 * through SDL itself to pin down the row order, and the byte builders assemble just enough of a
 * PNG or JPEG to carry a chosen size. The refusal cases run through the codec directly and through
 * DecodeImage, which needs a codec installed first.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/SdlImageCodec.h"
#include "engine/render/PictureHeader.h"

using namespace Engine;

namespace {

// A 3 x 2 picture whose pixels all differ, alpha included.
Image Sample() {
    Image image(3, 2);
    image.At(0, 0) = {255, 0, 0, 255};  // bottom-left
    image.At(1, 0) = {0, 255, 0, 128};
    // A fully transparent pixel that still has colour: a codec that multiplied colour by alpha, or
    // cleared it where alpha is 0, would fail the exact comparison.
    image.At(2, 0) = {0, 0, 255, 0};
    image.At(0, 1) = {10, 20, 30, 255};  // top-left
    image.At(1, 1) = {200, 100, 50, 64};
    image.At(2, 1) = {255, 255, 255, 255};
    return image;
}

}  // namespace

TEST(SdlImageCodec, PngRoundTripKeepsEveryPixelAndAlpha) {
    SdlImageCodec codec;
    const Image original = Sample();
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(codec.Encode(original, ImageFormat::Png, 90, png, error)) << error;
    // Makes sure the signature bytes exist before they are indexed.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');

    Image decoded;
    ASSERT_TRUE(codec.Decode(png, decoded, error)) << error;
    ASSERT_EQ(decoded.width, 3);
    ASSERT_EQ(decoded.height, 2);
    // PNG is lossless, so the pixels must match exactly, with no tolerance.
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(SdlImageCodec, FilesStoreTheTopRowFirst) {
    SdlImageCodec codec;
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(codec.Encode(Sample(), ImageFormat::Png, 90, png, error)) << error;

    // Read back with SDL itself, whose first row is the top one.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to RGBA32 fixes the byte order in memory as red, green, blue, alpha, whatever
    // format the loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* firstRow = static_cast<const std::uint8_t*>(rgba->pixels);
    // These are the colours of At(0, 1), the top-left pixel of the sample. Had the rows been
    // written bottom first, 255, 0, 0 would stand here.
    EXPECT_EQ(firstRow[0], 10);
    EXPECT_EQ(firstRow[1], 20);
    EXPECT_EQ(firstRow[2], 30);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

TEST(SdlImageCodec, JpegRoundTripIsCloseForOpaquePictures) {
    SdlImageCodec codec;
    // One flat colour leaves no edges for JPEG to blur, so a small tolerance is enough for what
    // colour conversion and rounding change.
    Image original(16, 16, ColorBytes{200, 40, 90, 255});
    std::vector<std::uint8_t> jpeg;
    std::string error;
    ASSERT_TRUE(codec.Encode(original, ImageFormat::Jpeg, 95, jpeg, error)) << error;
    ASSERT_GT(jpeg.size(), 2u);
    // 0xFF 0xD8 is the marker that opens a JPEG stream.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);

    Image decoded;
    ASSERT_TRUE(codec.Decode(jpeg, decoded, error)) << error;
    ASSERT_EQ(decoded.width, 16);
    ASSERT_EQ(decoded.height, 16);
    const ColorBytes middle = decoded.At(8, 8);
    EXPECT_NEAR(middle.r, 200, 6);
    EXPECT_NEAR(middle.g, 40, 6);
    EXPECT_NEAR(middle.b, 90, 6);
    // JPEG stores no alpha, so the decoder has to fill in opaque.
    EXPECT_EQ(middle.a, 255);
}

TEST(SdlImageCodec, BadDataFailsWithAReason) {
    SdlImageCodec codec;
    Image out;
    std::string error;
    const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    EXPECT_FALSE(codec.Decode(garbage, out, error));
    EXPECT_NE(error.find("not a readable PNG or JPEG"), std::string::npos) << error;

    std::vector<std::uint8_t> png;
    ASSERT_TRUE(codec.Encode(Sample(), ImageFormat::Png, 90, png, error));
    // Half of a valid file keeps its signature, so it has to be refused for being incomplete and
    // not for its type.
    png.resize(png.size() / 2);
    // Cleared before each attempt, so that a message left over from the previous failure cannot
    // satisfy the check.
    error.clear();
    EXPECT_FALSE(codec.Decode(png, out, error));
    EXPECT_FALSE(error.empty());

    error.clear();
    EXPECT_FALSE(codec.Decode({}, out, error));
    EXPECT_FALSE(error.empty());

    std::vector<std::uint8_t> bytes;
    error.clear();
    EXPECT_FALSE(codec.Encode(Image(), ImageFormat::Png, 90, bytes, error));
    EXPECT_FALSE(error.empty());
    // The same image went through all the failed decodes and must still hold nothing.
    EXPECT_TRUE(out.Empty());
}

namespace {

// Builds a 33-byte PNG start: the signature, then a header chunk of 13 data bytes and a checksum
// left at zero. No picture data follows.
std::vector<std::uint8_t> PngHeaderBytes(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (const std::uint32_t value : {width, height}) {
        // PNG numbers are big-endian, so the highest byte goes first: 16385 is written as 0, 0,
        // 0x40, 1.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, colour, methods, CRC
    return bytes;
}

// A JPEG up to its frame header. The lengths count their own two bytes, so 4 covers the length and
// two letters, and 0x0B covers 11 bytes. The frame stores height before width, the reverse of the
// parameters.
std::vector<std::uint8_t> JpegFrameBytes(std::uint16_t width, std::uint16_t height) {
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0x00,
            0x04,
            'J',
            'F',  // a short APP0 segment first
            0xFF,
            0xC0,
            0x00,
            0x0B,
            0x08,
            static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(width),
            0x01,
            0x01,
            0x11,
            0x00};
}

std::vector<std::uint8_t> CutPngHeader() {
    std::vector<std::uint8_t> bytes = PngHeaderBytes(4, 4);
    // The signature, chunk length, chunk type and width take 8 + 4 + 4 + 4 = 20 bytes, so the cut
    // falls just before the height.
    bytes.resize(20);
    return bytes;
}

// `what` names the case in a failure, and `message` is only a part of the expected error text, so
// the rest of the wording can change freely.
struct HostilePictureCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

}  // namespace

TEST(SdlImageCodec, HostilePicturesAreRefusedBeforeDecodingWithWhatIsWrong) {
    std::vector<std::uint8_t> xcf = {'g', 'i', 'm', 'p', ' ', 'x', 'c', 'f', ' ', 'f', 'i', 'l', 'e', 0};
    xcf.resize(36, 0xFF);
    // The size cases carry no picture data, so a message about the size shows that the header was
    // judged first. The last case has an acceptable size and fails only when its data is decoded.
    const HostilePictureCase cases[] = {
        {"another format saved as .png", xcf, "its first bytes are the signature of neither"},
        {"a bitmap",
         {'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0},
         "its first bytes are the signature of neither"},
        {"zero width", PngHeaderBytes(0, 1014199911), "empty size (0 x 1014199911)"},
        {"zero height", PngHeaderBytes(4, 0), "empty size"},
        {"a side beyond the cap", PngHeaderBytes(16385, 1), "too large (16385 x 1 pixels"},
        {"beyond the pixel budget", PngHeaderBytes(16384, 16384), "too large"},
        {"a cut PNG header", CutPngHeader(), "without a complete header"},
        {"a JPEG of zero height", JpegFrameBytes(16, 0), "empty size (16 x 0)"},
        {"a JPEG beyond the caps", JpegFrameBytes(65535, 65535), "too large"},
        {"a JPEG whose data comes before its frame",
         {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1, 2, 3, 4, 5, 6},
         "without a frame header"},
        {"a JPEG cut short", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x40, 'J', 'F', 'I', 'F'}, "cut short"},
        {"a PNG header over broken data", PngHeaderBytes(4, 4), "not a readable PNG or JPEG picture"},
    };
    SdlImageCodec codec;
    // DecodeImage goes through the installed codec, so one is set for this test and removed at the
    // end. The loop uses EXPECT, which carries on after a failure, so the removal is still
    // reached.
    ImageCodec::Install(std::make_shared<SdlImageCodec>());
    for (const HostilePictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        std::string error;
        EXPECT_FALSE(codec.Decode(c.bytes, image, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_TRUE(image.pixels.empty());
        error.clear();
        EXPECT_FALSE(DecodeImage(c.bytes, image, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    ImageCodec::Install(nullptr);
}

// The sides 37 and 5 differ so that swapped width and height would show, in both formats, as JPEG
// and PNG store them in opposite orders.
TEST(SdlImageCodec, TheHeaderSizeOfRealPicturesIsRead) {
    SdlImageCodec codec;
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(codec.Encode(Image(37, 5), format, 80, bytes, error)) << error;
        const std::optional<PictureHeader> header = ReadPictureHeader(bytes, error);
        ASSERT_TRUE(header) << error;
        EXPECT_EQ(header->format, format);
        EXPECT_EQ(header->width, 37u);
        EXPECT_EQ(header->height, 5u);
        Image decoded;
        ASSERT_TRUE(codec.Decode(bytes, decoded, error)) << error;
        EXPECT_EQ(decoded.width, 37);
    }
}
