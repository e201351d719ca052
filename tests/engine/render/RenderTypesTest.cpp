// The render types are registered under their data names and survive a JSON round trip of their
// defaults and of set values.
#include <gtest/gtest.h>

#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingGroup.h"
#include "engine/serial/Json.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Engine::Testing {
namespace {

class RenderTypesTest : public RenderTest {};

// Writes the object, reads that JSON into a new instance of the same type and writes the instance
// again. Callers compare the two JSON values, so the types need no equality operator. The type
// must be concrete, since Create() has to return an object; read problems collect in `errors`.
Json RoundTrip(const Reflectable& original, ContentErrors& errors) {
    const TypeInfo* type = original.GetTypeInfo();
    const Json first = JsonFieldWriter().WriteWithType(original);
    std::unique_ptr<Reflectable> fresh = type->Create();
    JsonFieldReader(type->Name(), errors).Read(first, "", *fresh);
    return JsonFieldWriter().WriteWithType(*fresh);
}

TEST_F(RenderTypesTest, EveryTypeIsRegisteredAndRoundTripsItsDefaults) {
    RegisterRenderTypes(TypeRegistry::Global());  // a second call changes nothing
    const TypeRegistry& registry = TypeRegistry::Global();
    ASSERT_NE(registry.Find("Renderer"), nullptr);
    // The abstract base is checked here and left out of the loop below, which creates an instance
    // of each name.
    EXPECT_TRUE(registry.Find("Renderer")->IsAbstract());
    EXPECT_TRUE(registry.Find("SpriteRenderer")->IsA(*registry.Find("Renderer")));
    for (const char* name : {"Texture", "Sprite", "Material", "SpriteRenderer", "SortingGroup", "Camera"}) {
        SCOPED_TRACE(name);
        const TypeInfo* type = registry.Find(name);
        // Stops before the pointer is used if the name is not registered.
        ASSERT_NE(type, nullptr);
        std::unique_ptr<Reflectable> instance = type->Create();
        ContentErrors errors;
        EXPECT_EQ(RoundTrip(*instance, errors), JsonFieldWriter().WriteWithType(*instance));
        EXPECT_TRUE(errors.Empty());
    }
}

TEST_F(RenderTypesTest, SetFieldsRoundTrip) {
    Camera camera;
    camera.orthographic = false;
    camera.rect = {0.1f, 0.2f, 0.5f, 0.5f};
    camera.clearFlags = CameraClearFlags::Nothing;
    // Bits 8 and 0, the value 257, so the mask has set bits on both sides of a byte boundary.
    camera.cullingMask = (1 << 8) | 1;
    camera.backgroundColor = {0.25f, 0.5f, 0.75f, 1};
    const Json written = JsonFieldWriter().WriteWithType(camera);
    // Enums are written by name, not by number.
    EXPECT_EQ(written["clearFlags"], "Nothing");
    ContentErrors errors;
    EXPECT_EQ(RoundTrip(camera, errors), written);

    SpriteRenderer renderer;
    renderer.sortingLayerName = "Foreground";
    renderer.sortingOrder = -3;
    renderer.flipX = true;
    renderer.color = {1, 0.5f, 0.5f, 0.25f};
    EXPECT_EQ(RoundTrip(renderer, errors), JsonFieldWriter().WriteWithType(renderer));
    // The same error list served both round trips, so this covers the camera as well.
    EXPECT_TRUE(errors.Empty());
}

}  // namespace
}  // namespace Engine::Testing
