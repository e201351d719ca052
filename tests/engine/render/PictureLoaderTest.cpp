// Pictures as textures with sprites: sidecars, the placeholder for pictures that cannot be read
// (reported with their path), and loading through the content store by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "engine/render/PictureLoader.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks how picture files and their JSON sidecars become textures with sprites, and what is left
// when either cannot be read. Tests write files into a temporary folder, load them directly or
// through a ContentStore, and look at the sprites together with the reported errors. Loading goes
// through the installed image codec, which is shared state, so SetUp installs the test codec for
// every test. The common rule is that a bad picture or sidecar still yields a usable texture, with
// the problem reported beside it.
class PictureLoaderTest : public RenderTest {
protected:
    // The codec is installed again each time because one of the tests replaces it and also runs
    // with none.
    void SetUp() override {
        RenderTest::SetUp();
        ImageCodec::Install(std::make_shared<TestImageCodec>());
    }

    // A width x height test picture whose pixel (x, y) is (x, y, 0, 255).
    std::string Picture(int width, int height) {
        // Coordinates are stored in single bytes, so they stay distinct only up to 256 pixels a
        // side.
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
        }
        return TestImageCodec::EncodeText(image);
    }

    // Names are in index order, which lets tests check the order of the sprites as well as which
    // ones exist.
    std::vector<std::string> SpriteNames(const Texture& texture) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < texture.GetSpriteCount(); ++i)
            names.push_back(texture.GetSprite(i)->GetSpriteName());
        return names;
    }

    ScopedLogCapture quiet;  // the reported errors are checked through ContentErrors
    TempFolder folder;
};

TEST_F(PictureLoaderTest, PictureWithoutSidecarIsOneCentredSprite) {
    ContentErrors errors;
    auto texture = LoadPicture(folder.Write("Room.png", Picture(40, 20)), errors);
    EXPECT_TRUE(errors.Empty());
    EXPECT_FALSE(texture->IsPlaceholder());
    // Different x and y values would expose swapped axes or a flipped row order.
    EXPECT_EQ(texture->GetPixel(3, 7), Color::FromBytes(3, 7, 0, 255));
    ASSERT_EQ(texture->GetSpriteCount(), 1u);
    const Sprite& sprite = *texture->GetDefaultSprite();
    EXPECT_EQ(sprite.GetSpriteName(), "Room");
    EXPECT_EQ(sprite.rect, Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite.pivot, Vector2(0.5f, 0.5f));
    // 40 x 20 pixels become 0.4 x 0.2 units, so without a sidecar 100 pixels make one unit.
    EXPECT_EQ(sprite.GetWorldSize(), Vector2(0.4f, 0.2f));
    EXPECT_EQ(sprite.GetTexture(), texture.get());
}

TEST_F(PictureLoaderTest, SidecarCutsNamedSpritesAndReportsBadRectangles) {
    const auto path = folder.Write("Sheet.png", Picture(64, 32));
    // The sidecar is found by adding .json to the full picture name. Its entries are, in order, a
    // good one, one reaching past the picture, one wholly outside it, a repeated name and one with
    // no width.
    folder.Write("Sheet.png.json", R"({"filterMode": "Point", "sprites": [
        {"name": "door", "rect": [0, 0, 16, 32], "pivot": [0.5, 0], "pixelsPerUnit": 32},
        {"rect": [48, 16, 32, 32]},
        {"name": "gone", "rect": [100, 0, 8, 8]},
        {"name": "door", "rect": [0, 0, 8, 8]},
        {"name": "flat", "rect": [0, 0, 0, 8]}]})");
    ContentErrors errors;
    auto texture = LoadPicture(path, errors);
    EXPECT_EQ(texture->filterMode, FilterMode::Point);
    // The unnamed entry is named after the picture and its index. Clipping keeps a sprite, while
    // the last three entries are dropped.
    EXPECT_THAT(SpriteNames(*texture), ElementsAre("door", "Sheet_1"));
    const Sprite& door = *texture->FindSprite("door");
    EXPECT_EQ(door.GetUvRect(), Rect(0, 0, 0.25f, 1));
    // 16 x 32 pixels at 32 per unit are 0.5 x 1 units. The pivot at the middle of the lower edge
    // puts the left side at -0.25 and the bottom at 0.
    EXPECT_EQ(door.GetLocalBounds(), Rect(-0.25f, 0, 0.5f, 1));
    // From (48, 16) only 64 - 48 = 16 columns and 32 - 16 = 16 rows remain, so 32 x 32 shrinks to
    // 16 x 16.
    EXPECT_EQ(texture->FindSprite("Sheet_1")->rect, Rect(48, 16, 16, 16)) << "clipped to the picture";

    std::vector<std::string> where;
    for (const ContentError& e : errors.All())
        where.push_back(e.pointer);
    // Each pointer leads to the offending value inside the sidecar, and the clipped rectangle is
    // reported although its sprite is kept.
    EXPECT_THAT(where,
                ElementsAre("/sprites/1/rect", "/sprites/2/rect", "/sprites/3/name", "/sprites/4/rect"));
    EXPECT_THAT(errors.All().front().file, HasSubstr("Sheet.png.json"));
}

TEST_F(PictureLoaderTest, BrokenSidecarIsReportedAndThePictureIsStillOneSprite) {
    const auto path = folder.Write("Odd.png", Picture(8, 8));
    folder.Write("Odd.png.json", R"({"sprites": [{"name": "a", "rect": [0, 0, 8, 8], "pivvot": [0, 0]}]})");
    ContentErrors errors;
    auto texture = LoadPicture(path, errors);
    // An unknown field is an error but does not cost the sprite that holds it.
    EXPECT_TRUE(errors.Contains("unknown field 'pivvot'"));
    EXPECT_THAT(SpriteNames(*texture), ElementsAre("a"));

    // This text cannot be parsed at all, so there are no entries to keep and the picture falls
    // back to one sprite with its own name.
    folder.Write("Odd.png.json", "{\"sprites\": [");
    // Without this the count below would include the error from the first load.
    errors.Clear();
    texture = LoadPicture(path, errors);
    EXPECT_EQ(errors.Count(), 1u);
    EXPECT_THAT(SpriteNames(*texture), ElementsAre("Odd"));
}

TEST_F(PictureLoaderTest, UnreadablePicturesBecomeMagentaPlaceholdersNamingThePath) {
    struct Case {
        const char* file;
        const char* contents;  // nullptr: the file is not written
        // Whether a codec is installed for the case; when false, even a file that exists cannot be
        // decoded.
        bool codec;
        const char* why;
    };
    const Case cases[] = {
        {"missing.png", nullptr, true, "does not exist"},
        {"garbage.png", "not a picture at all", true, "only those formats are read"},
        {"nocodec.png", "TIMG 1 1\nabcd", false, "no image codec is installed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = c.contents ? folder.Write(c.file, c.contents) : folder.Path() / c.file;
        ImageCodec::Install(c.codec ? std::make_shared<TestImageCodec>() : nullptr);
        // A new capture per case, so the count of one error belongs to this file alone.
        ScopedLogCapture log;
        auto texture = LoadTextureFile(path);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->IsPlaceholder());
        EXPECT_EQ(texture->GetPixel(10, 10), Color::Magenta());
        EXPECT_EQ(log.Count(LogLevel::Error, path.generic_string()), 1);
        EXPECT_TRUE(log.Contains(c.why));
    }
}

TEST_F(PictureLoaderTest, PlaceholderKeepsTheSidecarSpritesSoReferencesStillShow) {
    folder.Write("Lost.png.json", R"({"sprites": [{"name": "a", "rect": [0, 0, 4, 4]}, {"name": "b",
                                      "rect": [4, 0, 4, 4], "pivot": [0, 0]}]})");
    ContentErrors errors;
    ScopedLogCapture log;
    auto texture = LoadPicture(folder.Path() / "Lost.png", errors);
    EXPECT_TRUE(texture->IsPlaceholder());
    EXPECT_EQ(errors.Count(), 1u);
    EXPECT_THAT(errors.All()[0].message, HasSubstr("Lost.png"));
    EXPECT_THAT(SpriteNames(*texture), ElementsAre("a", "b"));
    // The sidecar's rectangles belong to a picture that is not there, so each sprite shows the
    // whole 64 x 64 placeholder. Names and pivots are kept, so references and placement still
    // work.
    EXPECT_EQ(texture->FindSprite("b")->rect, Rect(0, 0, 64, 64));
    EXPECT_EQ(texture->FindSprite("b")->pivot, Vector2(0, 0));
}

TEST_F(PictureLoaderTest, ContentStoreLoadsPicturesByNameForTextureAndSpriteReferences) {
    folder.Write("project.json", R"({"name": "Pictures"})");
    folder.Write("resources/Art/Room.png", Picture(20, 10));
    folder.Write("resources/Art/Room.png.json", R"({"sprites": [{"name": "left", "rect": [0, 0, 10, 10]},
                                                                {"name": "right", "rect": [10, 0, 10, 10]}]})");
    // A sprite can also be a data file of its own that refers to the picture by resource name,
    // without folder prefix or extension.
    folder.Write("resources/Art/Right.json", R"({"type": "Sprite", "texture": "Art/Room",
                                                 "rect": [10, 0, 10, 10], "pixelsPerUnit": 10})");
    folder.Write("resources/Props/Lamp.json", R"({"template": {"name": "Lamp", "components": [
                                                   {"type": "SpriteRenderer", "sprite": "Art/Room"}]}})");
    folder.Write("resources/Props/Sign.json", R"({"template": {"name": "Sign", "components": [
                                                   {"type": "SpriteRenderer", "sprite": "Art/Right"}]}})");
    ContentErrors errors;
    const Project project = Project::Load(folder.Path(), errors);
    ContentStore store(project);
    // Must come before the first load, since this is what teaches the store to read pictures.
    RegisterPictureLoader(store);

    Texture* room = store.Load<Texture>("Art/Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Width(), 20);

    SceneObject* lamp = store.InstantiateTemplate("Props/Lamp");
    ASSERT_NE(lamp, nullptr);
    Sprite* shown = lamp->GetComponent<SpriteRenderer>()->GetSprite();
    EXPECT_EQ(shown, room->FindSprite("left")) << "a picture's name means its first sprite";
    EXPECT_EQ(shown->GetReferenceName(), "Art/Room");
    // The first sprite goes by the picture's name alone; others add a colon and their sprite name,
    // so each reference leads back to one sprite.
    EXPECT_EQ(room->FindSprite("right")->GetReferenceName(), "Art/Room:right");

    SceneObject* sign = store.InstantiateTemplate("Props/Sign");
    Sprite* right = sign->GetComponent<SpriteRenderer>()->GetSprite();
    ASSERT_NE(right, nullptr);
    // The separate sprite file shares the texture already loaded under that name instead of
    // loading a second one.
    EXPECT_EQ(right->GetTexture(), room);
    EXPECT_EQ(right->GetReferenceName(), "Art/Right");
    // The message is evaluated only when the check fails, so there is a first error to read
    // whenever it runs.
    EXPECT_TRUE(store.Errors().Empty()) << store.Errors().All()[0].ToString();

    // A copy keeps the sprite it was showing.
    SceneObject* copy = world.Instantiate(*lamp);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->GetSprite(), shown);
}

}  // namespace
}  // namespace Engine::Testing
