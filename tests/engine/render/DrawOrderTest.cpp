// What the world part of the draw list holds: which renderers each camera shows, and in which
// order (sorting layer, order in layer, distance, creation; sorting groups as one unit).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/log/ScopedLogCapture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DrawOrderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SortingLayers::Set({"Background", "Default", "Foreground"});
    }

    // A renderer whose quads can be told apart by their texture.
    SpriteRenderer* Make(const std::string& name, const std::string& layer, int order, float z = 0,
                         SceneObject* parent = nullptr) {
        Texture* texture = SolidTexture(4, 4, Color::White());
        names[texture] = name;
        SpriteRenderer* renderer = MakeSpriteObject(name, WholeSprite(texture), {0, 0, z});
        if (parent)
            renderer->GetSceneObject().SetParent(parent, false);
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    // The names drawn by camera view `index`, in draw order.
    std::vector<std::string> Drawn(std::size_t index = 0) {
        system->RecordFrame();
        const auto& views = system->GetDrawList().CameraViews();
        std::vector<std::string> drawn;
        if (index >= views.size())
            return drawn;
        for (const DrawItem& item : views[index].items)
            drawn.push_back(names.at(std::get<DrawQuad>(item.shape).texture));
        return drawn;
    }

    std::map<const Texture*, std::string> names;
};

TEST_F(DrawOrderTest, LayerThenOrderThenDistanceThenCreation) {
    MakeCamera("Camera");  // at z = -10
    struct Entry {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    // Made in this (scrambled) order; expected draw order is by the comment numbers.
    const Entry entries[] = {
        {"front", "Foreground", -100, 0},  // 7: the last layer wins over any order
        {"near", "Default", 0, -2},        // 6: nearest of the order-0 group
        {"tieFirst", "Default", 0, 0},     // 4: same distance, made first
        {"back", "Background", 10, 0},     // 1
        {"far", "Default", 0, 5},          // 3: farthest of the order-0 group
        {"tieSecond", "Default", 0, 0},    // 5
        {"low", "Default", -5, -8},        // 2: a lower order draws first however near
    };
    for (const Entry& e : entries)
        Make(e.name, e.layer, e.order, e.z);
    EXPECT_THAT(Drawn(), ElementsAre("back", "low", "far", "tieFirst", "tieSecond", "near", "front"));
}

TEST_F(DrawOrderTest, UnknownSortingLayerSortsAsDefaultWithOneWarning) {
    MakeCamera("Camera");
    Make("back", "Background", 0);
    Make("lost", "NoSuchLayer", 1);
    Make("default", "Default", 0);
    ScopedLogCapture log;
    EXPECT_THAT(Drawn(), ElementsAre("back", "default", "lost"));
    EXPECT_THAT(Drawn(), ElementsAre("back", "default", "lost"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "NoSuchLayer"), 1);
}

TEST_F(DrawOrderTest, SortingGroupSortsItsMembersAsOneUnit) {
    MakeCamera("Camera");
    SceneObject* groupObject = world.CreateObject("Group");
    auto* group = groupObject->AddComponent<SortingGroup>();
    group->sortingOrder = 5;
    Make("memberHigh", "Foreground", 0, 0, groupObject);  // its own layer counts only inside the group
    Make("memberLow", "Default", -10, 0, groupObject);
    Make("below", "Default", 3);
    Make("above", "Default", 6);
    EXPECT_THAT(Drawn(), ElementsAre("below", "memberLow", "memberHigh", "above"));

    group->SetEnabled(false);
    EXPECT_THAT(Drawn(), ElementsAre("memberLow", "below", "above", "memberHigh"));
}

TEST_F(DrawOrderTest, CullingMaskChoosesLayersPerCamera) {
    Camera* hotspots = MakeCamera("HotspotCamera");
    Camera* rest = MakeCamera("RestCamera");
    hotspots->cullingMask = 1 << 8;
    rest->cullingMask = ~(1 << 8);
    rest->depth = 1;
    Make("plain", "Default", 0);
    Make("marked", "Default", 0)->GetSceneObject().SetLayer(8);
    EXPECT_THAT(Drawn(0), ElementsAre("marked"));
    EXPECT_THAT(Drawn(1), ElementsAre("plain"));

    hotspots->cullingMask = 0;  // a camera drawing no layers still clears its viewport
    EXPECT_THAT(Drawn(0), IsEmpty());
    EXPECT_EQ(system->GetDrawList().CameraViews().size(), 2u);
}

TEST_F(DrawOrderTest, DisabledAndOffScreenRenderersAreLeftOutAndNotVisible) {
    MakeCamera("Camera");
    SpriteRenderer* shown = Make("shown", "Default", 0);
    SpriteRenderer* disabled = Make("disabled", "Default", 0);
    SpriteRenderer* inactive = Make("inactive", "Default", 0);
    SpriteRenderer* away = Make("away", "Default", 0);
    disabled->SetEnabled(false);
    inactive->GetSceneObject().SetActive(false);
    away->GetTransform().SetPosition({100, 0, 0});
    EXPECT_THAT(Drawn(), ElementsAre("shown"));
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_FALSE(away->IsVisible());
    EXPECT_FALSE(disabled->IsVisible());

    SceneObject* root = world.CreateObject("Root");
    disabled->GetSceneObject().SetParent(root);
    shown->GetSceneObject().SetParent(root);
    Renderer::SetEnabledInChildren(*root, false);
    EXPECT_THAT(Drawn(), IsEmpty());
    EXPECT_FALSE(shown->IsVisible());
    Renderer::SetEnabledInChildren(*root, true);
    EXPECT_THAT(Drawn(), ElementsAre("shown", "disabled"));
}

TEST_F(DrawOrderTest, QuadCornersFollowTheTransformAndNegativeScaleMirrors) {
    MakeCamera("Camera");  // 72 pixels per unit, the origin at (640, 360)
    Texture* texture = SolidTexture(200, 100, Color::White());
    SpriteRenderer* renderer = MakeSpriteObject("Wide", WholeSprite(texture, 100, {0, 0}), {1, 0, 0});
    auto expectCorners = [this](std::vector<Vector2> expected) {
        system->RecordFrame();
        const auto& item = system->GetDrawList().CameraViews().at(0).items.at(0);
        const DrawQuad& quad = std::get<DrawQuad>(item.shape);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(quad.corners[i].x, expected[i].x, 1e-3f) << i;
            EXPECT_NEAR(quad.corners[i].y, expected[i].y, 1e-3f) << i;
        }
    };
    expectCorners({{712, 360}, {856, 360}, {856, 432}, {712, 432}});
    renderer->GetTransform().SetLocalScale({-1, 1, 1});
    expectCorners({{712, 360}, {568, 360}, {568, 432}, {712, 432}});
    renderer->GetTransform().SetLocalScale({1, 1, 1});
    renderer->flipY = true;
    expectCorners({{712, 360}, {856, 360}, {856, 288}, {712, 288}});
}

}  // namespace
}  // namespace Engine::Testing
