// Materials: the property bag, a renderer's own copy leaving the shared asset alone, the effects
// the drawing approximates, and the data form.
#include <gtest/gtest.h>

#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialShading.h"
#include "engine/render/Screen.h"
#include "engine/serial/Json.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Engine::Testing {
namespace {

// Checks how material properties are stored, copied per renderer, turned into shading and carried
// through JSON. Some tests use a Material directly or through ShadingFor; others attach it to a
// SpriteRenderer, and one renders a frame and reads its pixels. The central rule is that
// GetSharedMaterial returns what the renderer currently uses, while GetMaterial first makes a
// private copy if there is none, so edits through it stay with that renderer.
class MaterialTest : public RenderTest {};

TEST_F(MaterialTest, MissingPropertiesGiveTheDocumentedFallbacks) {
    Material material;
    // Asking for a property that was never set is not an error: each getter returns a neutral
    // value, and HasFloat tells a missing float from one that is 0.
    EXPECT_FALSE(material.HasFloat("Desintegration_Value"));
    EXPECT_EQ(material.GetFloat("Desintegration_Value"), 0);
    EXPECT_EQ(material.GetColor(), Color::White());
    EXPECT_EQ(material.GetTexture("_MaskTex"), nullptr);
    EXPECT_TRUE(material.GetMatrix("_MaskMatrix").ExactlyEquals(Matrix4x4::Identity()));

    material.SetFloat("Desintegration_Value", 0.25f);
    material.SetFloat("Desintegration_Value", 0.75f);
    EXPECT_EQ(material.floats.size(), 1u) << "setting again replaces";
    EXPECT_EQ(material.GetFloat("Desintegration_Value"), 0.75f);

    // Held by the test so that it can be destroyed while the material still refers to it; the
    // material does not keep a texture alive.
    auto mask = std::make_unique<Texture>(2, 2);
    material.SetTexture("_MaskTex", mask.get());
    EXPECT_EQ(material.GetTexture("_MaskTex"), mask.get());
    mask.reset();
    EXPECT_EQ(material.GetTexture("_MaskTex"), nullptr) << "a destroyed texture reads as gone";
}

TEST_F(MaterialTest, RendererChangesOnlyItsOwnCopy) {
    Material shared;
    shared.SetResourceName("Materials/Wall");
    shared.SetColor({0.5f, 0.5f, 0.5f, 1});
    Sprite* sprite = WholeSprite(SolidTexture(4, 4, Color::White()));
    SpriteRenderer* a = MakeSpriteObject("A", sprite);
    SpriteRenderer* b = MakeSpriteObject("B", sprite);
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);

    // The first call makes the copy and puts it in place of the shared material for this renderer
    // only. Its name is the last part of the resource path with a suffix.
    Material* own = a->GetMaterial();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(own, a->GetMaterial()) << "the copy is made once";
    EXPECT_EQ(own->GetName(), "Wall (Instance)");
    own->SetColor(Color::Red());
    EXPECT_EQ(shared.GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(a->GetSharedMaterial(), own);
    EXPECT_EQ(b->GetSharedMaterial(), &shared);

    // This ends the life of the copy as the renderer's material, so own is not used after this
    // point.
    a->SetSharedMaterial(&shared);
    EXPECT_EQ(a->GetSharedMaterial(), &shared) << "replacing the material drops the copy";

    SpriteRenderer* plain = MakeSpriteObject("Plain", sprite);
    EXPECT_EQ(plain->GetSharedMaterial(), nullptr);
    // A renderer with no material still gets one to edit, with the default shader.
    EXPECT_EQ(plain->GetMaterial()->shader, Material::kDefaultShader);
}

TEST_F(MaterialTest, ColourTintsAndDissolveRemovesPixels) {
    Screen::SetSize(100, 100);
    MakeCamera("Camera")->backgroundColor = Color::Black();
    // 100 pixels at 10 per unit make 10 units, the full height of the view on this square screen,
    // so the wall covers all 10000 pixels.
    SpriteRenderer* renderer =
        MakeSpriteObject("Wall", WholeSprite(SolidTexture(100, 100, Color::White()), 10));
    // White times the tint gives 0.5 * 255 = 127.5, rounded to 128, and 0.25 * 255 = 63.75,
    // rounded to 64.
    renderer->GetMaterial()->SetColor({0.5f, 1, 0.25f, 1});
    RenderFrame();
    EXPECT_TRUE(ColorNear(Pixel(50, 50), {128, 255, 64, 255}));

    auto litPixels = [this] {
        int lit = 0;
        // Green is left at full strength by the tint and is 0 in the black background, so it marks
        // the pixels where the wall is still drawn.
        for (const ColorBytes& c : frame.pixels)
            lit += c.g > 0 ? 1 : 0;
        return lit;
    };
    renderer->GetMaterial()->dissolveProperty = "Desintegration_Value";
    // 0 keeps every pixel and 1 removes every one. For 0.5 only a range around half is required,
    // so the exact pattern of removed pixels is left open.
    for (const auto& [value, least, most] :
         {std::tuple{0.0f, 10000, 10000}, std::tuple{0.5f, 3500, 6500}, std::tuple{1.0f, 0, 0}}) {
        renderer->GetMaterial()->SetFloat("Desintegration_Value", value);
        RenderFrame();
        EXPECT_GE(litPixels(), least) << value;
        EXPECT_LE(litPixels(), most) << value;
    }
}

TEST_F(MaterialTest, OnlyTheFloatsTheMaterialNamesDriveItsEffects) {
    Material material;
    material.SetFloat("_Distortion", 0.5f);
    material.SetFloat("Desintegration_Value", 0.75f);
    EXPECT_TRUE(ShadingFor(&material).IsPlain()) << "the engine knows no effect names of its own";
    material.fadeProperty = "_Distortion";
    material.dissolveProperty = "Desintegration_Value";
    EXPECT_FLOAT_EQ(ShadingFor(&material).tint.a, 0.5f);
    EXPECT_FLOAT_EQ(ShadingFor(&material).dissolve, 0.75f);
    // A named but missing float leaves the material opaque. Using GetFloat's fallback of 0 as the
    // alpha would make it vanish.
    material.fadeProperty = "_Missing";
    EXPECT_FLOAT_EQ(ShadingFor(&material).tint.a, 1.0f);
}

TEST_F(MaterialTest, DataFormRoundTrips) {
    // The empty dissolveProperty and textures are spelled out because the written form is compared
    // with this whole object at the end.
    const Json data = Json::parse(R"({"type": "Material", "shader": "Custom/Wall",
        "fadeProperty": "_Distortion", "dissolveProperty": "",
        "floats": [{"name": "_Distortion", "value": 0.5}],
        "colors": [{"name": "_Color", "value": [1, 0, 0, 1]}],
        "vectors": [{"name": "_Offset", "value": [1, 2, 3, 4]}],
        "textures": []})");
    ContentErrors errors;
    Material material;
    JsonFieldReader("Wall.json", errors).Read(data, "", material);
    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(material.shader, "Custom/Wall");
    EXPECT_EQ(material.GetFloat("_Distortion"), 0.5f);
    EXPECT_EQ(material.fadeProperty, "_Distortion");
    // An instance must carry the effect names as well as the values, or a renderer's own copy
    // would lose its effects.
    EXPECT_EQ(material.CreateInstance()->fadeProperty, "_Distortion");
    EXPECT_EQ(material.GetColor(), Color::Red());
    EXPECT_EQ(material.GetVector("_Offset"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(JsonFieldWriter().WriteWithType(material), data);
}

}  // namespace
}  // namespace Engine::Testing
