#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/SdlImageCodec.h"

using namespace Engine;

namespace {

// A 3 x 2 picture whose pixels all differ, alpha included.
Image Sample() {
    Image image(3, 2);
    image.At(0, 0) = {255, 0, 0, 255};  // bottom-left
    image.At(1, 0) = {0, 255, 0, 128};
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
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');

    Image decoded;
    ASSERT_TRUE(codec.Decode(png, decoded, error)) << error;
    ASSERT_EQ(decoded.width, 3);
    ASSERT_EQ(decoded.height, 2);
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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* firstRow = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(firstRow[0], 10);
    EXPECT_EQ(firstRow[1], 20);
    EXPECT_EQ(firstRow[2], 30);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

TEST(SdlImageCodec, JpegRoundTripIsCloseForOpaquePictures) {
    SdlImageCodec codec;
    Image original(16, 16, ColorBytes{200, 40, 90, 255});
    std::vector<std::uint8_t> jpeg;
    std::string error;
    ASSERT_TRUE(codec.Encode(original, ImageFormat::Jpeg, 95, jpeg, error)) << error;
    ASSERT_GT(jpeg.size(), 2u);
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
    png.resize(png.size() / 2);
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
    EXPECT_TRUE(out.Empty());
}
