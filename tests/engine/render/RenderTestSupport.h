#pragma once
// Shared pieces of the render tests: a fixture with a fresh world, screen and sorting table and a
// current render system; makers for cameras and sprites; a stand-in image codec; a temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/math/MathPrinters.h"

namespace Engine::Testing {

// "Decodes" the test format: a PNG signature and header giving the size, then "TIMG <width>
// <height>\n" followed by width * height RGBA bytes, rows from the bottom; and encodes into it.
class TestImageCodec final : public ImageCodec {
public:
    bool Decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error) override;
    bool Encode(const Image& image, ImageFormat format, int quality, std::vector<std::uint8_t>& out,
                std::string& error) override;
    static std::string EncodeText(const Image& image);
};

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return root_; }
    // Writes `bytes` to Path() / relative, making the folders; returns the full path.
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path root_;
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An object named `name` with a camera at `position` looking along +z.
    Camera* MakeCamera(const std::string& name, const Vector3& position = {0, 0, -10},
                       bool orthographic = true);
    // A texture of one colour, owned by the fixture.
    Texture* SolidTexture(int width, int height, const Color& color);
    // A sprite of the whole texture, owned by the fixture.
    Sprite* WholeSprite(Texture* texture, float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f});
    // An object at `position` with a sprite renderer showing `sprite`.
    SpriteRenderer* MakeSpriteObject(const std::string& name, Sprite* sprite, const Vector3& position = {});
    // The pixel of the last RenderFrame() result.
    ColorBytes Pixel(int x, int y) const { return frame.At(x, y); }
    // Records the frame and renders it in software into `frame`.
    void RenderFrame();

    World& world = World::Instance();
    std::unique_ptr<RenderSystem> system;
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Sprite>> sprites;
    Image frame;
};

// ColorBytes compared with a tolerance per channel.
::testing::AssertionResult ColorNear(const ColorBytes& actual, const ColorBytes& expected, int tolerance = 1);

}  // namespace Engine::Testing
