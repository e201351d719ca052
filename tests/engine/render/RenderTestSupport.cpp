/*
 * Builds small pictures in a simple text format behind a PNG header, and resets the engine's
 * shared render state around each test. TestImageCodec turns an Image into these bytes and back,
 * so a picture can be stored and loaded without a real PNG decoder, and TempFolder gives such
 * bytes a place on disk. RenderTest fills the world with cameras and sprites; RenderFrame then
 * records that world and draws it into the image whose pixels the tests compare through ColorNear.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SortingLayers.h"

namespace Engine::Testing {

namespace {

// What the engine checks before any codec runs: the PNG signature and a header with the size.
constexpr std::size_t kTestPngHeaderSize = 33;

std::string TestPngHeader(int width, int height) {
    std::string header = "\x89PNG\r\n\x1a\n";
    // The explicit length keeps the zero bytes, at which a plain literal would end: a chunk length
    // of 13, high byte first, then the chunk name.
    header += std::string("\0\0\0\x0dIHDR", 8);
    // PNG numbers go high byte first: 300 becomes 00 00 01 2C.
    for (const int value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xFF));
    }
    // Eight bits per channel, colour type 6 (RGBA), three zero option bytes and four zero bytes in
    // the checksum's place. The parts add up to 8 + 8 + 8 + 9 = 33, which must equal
    // kTestPngHeaderSize because Decode skips that many bytes.
    header += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return header;
}

}  // namespace

// Skips the PNG header unread and takes the size from the text line after it. `out` is assigned
// after the checks, so a refused picture leaves the caller's image as it was.
bool TestImageCodec::Decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error) {
    if (bytes.size() < kTestPngHeaderSize) {
        error = "not a test picture";
        return false;
    }
    const std::string text(bytes.begin() + kTestPngHeaderSize, bytes.end());
    std::istringstream in(text);
    std::string magic;
    int w = 0, h = 0;
    in >> magic >> w >> h;
    if (magic != "TIMG" || w <= 0 || h <= 0) {
        error = "not a test picture";
        return false;
    }
    // Extraction stops in front of the newline, and this drops that one byte. Pixel bytes can
    // equal whitespace, so nothing here may skip ahead with >>.
    in.get();
    const std::size_t start = static_cast<std::size_t>(in.tellg());
    if (text.size() < start + static_cast<std::size_t>(w) * h * 4) {
        error = "truncated data";
        return false;
    }
    out = Image(w, h);
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(text.data() + start + i * 4);
        out.pixels[i] = {p[0], p[1], p[2], p[3]};
    }
    return true;
}

bool TestImageCodec::Encode(const Image& image, ImageFormat, int, std::vector<std::uint8_t>& out,
                            std::string&) {
    const std::string text = EncodeText(image);
    out.assign(text.begin(), text.end());
    return true;
}

std::string TestImageCodec::EncodeText(const Image& image) {
    std::string text = TestPngHeader(image.width, image.height) + "TIMG " + std::to_string(image.width) +
                       " " + std::to_string(image.height) + "\n";
    for (const ColorBytes& c : image.pixels) {
        text.push_back(static_cast<char>(c.r));
        text.push_back(static_cast<char>(c.g));
        text.push_back(static_cast<char>(c.b));
        text.push_back(static_cast<char>(c.a));
    }
    return text;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavo-render-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the string names the
    // real folder only after the call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload does not throw, which matters inside a destructor.
    std::filesystem::remove_all(root_, ec);
}

std::filesystem::path TempFolder::Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void RenderTest::SetUp() {
    RegisterRenderTypes(TypeRegistry::Global());
    world.Reset();
    Screen::Reset();
    SortingLayers::Reset();
    system = std::make_unique<RenderSystem>();
}

// The world is emptied while the render system still exists, and before the textures and sprites
// its renderers point to go away with the fixture. Null takes out a codec or rasterizer that a
// test installed, so the next test starts without it.
void RenderTest::TearDown() {
    world.Reset();
    system.reset();
    Screen::Reset();
    SortingLayers::Reset();
    ImageCodec::Install(nullptr);
    SoftwareRenderer::InstallTextRasterizer(nullptr);
}

Camera* RenderTest::MakeCamera(const std::string& name, const Vector3& position, bool orthographic) {
    SceneObject* object = world.CreateObject(name);
    object->GetTransform().SetPosition(position);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = orthographic;
    return camera;
}

Texture* RenderTest::SolidTexture(int width, int height, const Color& color) {
    textures.push_back(std::make_unique<Texture>(width, height, color));
    // Point filtering keeps texels unmixed, so tests can expect exact colours; a test of blending
    // changes it afterwards.
    textures.back()->filterMode = FilterMode::Point;
    return textures.back().get();
}

Sprite* RenderTest::WholeSprite(Texture* texture, float pixelsPerUnit, Vector2 pivot) {
    sprites.push_back(Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, pivot,
        pixelsPerUnit));
    return sprites.back().get();
}

SpriteRenderer* RenderTest::MakeSpriteObject(const std::string& name, Sprite* sprite,
                                             const Vector3& position) {
    SceneObject* object = world.CreateObject(name);
    object->GetTransform().SetPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    return renderer;
}

void RenderTest::RenderFrame() {
    // Recording comes first because the renderer reads the resulting draw list. The renderer is
    // new on every call, so a sampling mode set on another one has no effect here.
    system->RecordFrame();
    SoftwareRenderer().Render(system->GetDrawList(), frame);
}

::testing::AssertionResult ColorNear(const ColorBytes& actual, const ColorBytes& expected, int tolerance) {
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}

}  // namespace Engine::Testing
