// The user interface from scene JSON: every registered component round-trips through its field
// declaration, and an authored canvas with a button whose click changes a Japanese text works
// when tapped.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneFile.h"
#include "engine/serial/Json.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

// Checks the interface types from the data side: components can be created by the registry,
// written to JSON and read back unchanged, and scene JSON becomes live objects. The first test
// fills a registry of its own, while UiSceneTest registers into the global one. Its Load parses a
// scene, builds it into the fixture's scene and activates the new objects, gathering problems in
// errors instead of stopping at them. The tests then find the objects by path and can drive them
// with the input helpers of UiTest.
TEST(UiTypesTest, EveryComponentRoundTripsThroughItsFields) {
    TypeRegistry registry;
    RegisterUiTypes(registry);
    RegisterUiTypes(registry);  // a second call changes nothing
    int checked = 0;
    for (const auto& type : registry.Types()) {
        // Abstract types cannot be created, and of the component kinds only those derived from
        // Component count.
        if (type->Kind() != TypeKind::Component || type->IsAbstract() ||
            !type->IsA(*registry.Find("Component")))
            continue;
        std::unique_ptr<Reflectable> original = type->Create();
        const Json written = JsonFieldWriter().Write(*original);
        std::unique_ptr<Reflectable> copy = type->Create();
        // Fresh for each type, so that one type's errors are not blamed on the next.
        ContentErrors errors;
        JsonFieldReader("roundtrip.json", errors, nullptr, &registry).Read(written, "", *copy);
        EXPECT_TRUE(errors.Empty()) << type->Name() << ": "
                                    << (errors.Empty() ? "" : errors.All()[0].ToString());
        // Compares the JSON rather than the objects, so no component needs an equality of its own.
        EXPECT_EQ(JsonFieldWriter().Write(*copy), written) << type->Name();
        ++checked;
    }
    // Guards against a filter that lets nothing through, which would pass without checking
    // anything.
    EXPECT_GE(checked, 20);
    // Scene files refer to components by these names, so a renamed type would break them.
    for (const char* name : {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "Image", "Text",
                             "Button", "Toggle", "Slider", "InputField", "ScrollRect", "VerticalLayoutGroup",
                             "HorizontalLayoutGroup", "LayoutElement", "EventSystem"}) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
}

class UiSceneTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The global registry keeps its types from test to test, and registering again adds
        // nothing.
        RegisterUiTypes(TypeRegistry::Global());
        project = Project::FromJson(Json::object(), "project.json", ".", errors);
        store = std::make_unique<ContentStore>(project);
    }

    void Load(const char* text) {
        SceneFile::FromJson(Json::parse(text), "scenes/Ui.json")->Build(*scene, *store, errors);
        world.ActivateNewObjects(*scene);
    }

    ScopedLogCapture capture;
    ContentErrors errors;
    Project project;
    std::unique_ptr<ContentStore> store;
};

TEST_F(UiSceneTest, AnAuthoredButtonChangesItsLabel) {
    // The reference of 400 x 300 on the 800 x 600 screen gives a scale of 2 on both axes.
    Load(R"({"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "sortingOrder": 3},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [400, 300]}],
         "children": [
            {"name": "Menu", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
                {"type": "VerticalLayoutGroup", "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
                 "spacing": 10, "childAlignment": "UpperCenter"}],
             "children": [
                {"name": "Label", "components": [
                    {"type": "RectTransform"},
                    {"type": "Text", "text": "こんにちは", "fontSize": 20, "alignment": "MiddleCenter",
                     "color": "#FFFFFF"}]},
                {"name": "Go", "components": [
                    {"type": "RectTransform"},
                    {"type": "Image", "color": [0.2, 0.4, 0.8, 1]},
                    {"type": "Button", "onClick": [
                        {"target": "Canvas/Menu/Label", "component": "Text", "method": "SetText",
                         "string": "押されました"}]}]}
            ]}
        ]}
    ]})");
    ASSERT_TRUE(errors.Empty()) << errors.All()[0].ToString();
    SceneObject* label = world.FindByPath("Canvas/Menu/Label");
    SceneObject* go = world.FindByPath("Canvas/Menu/Go");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<RectTransform>()->GetCanvas()->sortingOrder, 3);

    Frame();
    // At scale 2 the menu is the left half; the label takes its text's 20 units, and the 250 spare
    // units are shared: the button gets 125 units (250 pixels) below it.
    const Rect button = go->GetComponent<RectTransform>()->GetScreenRect();
    // The menu is 200 x 300 units. Of the height, 20 go to padding, 10 to spacing and 20 to the
    // label, which leaves 250 and half of that, 125, for the button. It spans 10 to 190 across and
    // 10 to 135 up; times 2, that is the rectangle in pixels.
    EXPECT_TRUE(RectNear(button, {20, 20, 360, 250}));
    Tap(button.Center());
    // The tap goes through the authored onClick entry, which calls SetText on the object at the
    // target path with the given string.
    EXPECT_EQ(label->GetComponent<Text>()->text, "押されました");
}

TEST_F(UiSceneTest, BadFieldsAreReportedWithTheirPlace) {
    Load(R"({"objects": [{"name": "Canvas", "components": [
        {"type": "Canvas", "renderMode": "Sideways"},
        {"type": "Slider", "minValue": "low"}]}]})");
    // The place is a path of names and indexes into the JSON; both bad values are listed, so
    // reading goes on after the first.
    EXPECT_TRUE(errors.Contains("/objects/0/components/0/renderMode"));
    EXPECT_TRUE(errors.Contains("/objects/0/components/1/minValue"));
    EXPECT_NE(world.FindByPath("Canvas")->GetComponent<Canvas>(), nullptr) << "the rest still loads";
}

}  // namespace
}  // namespace Engine::Testing
