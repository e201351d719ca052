// The draw list digest changes with anything that changes the picture and stays with a frame
// recorded again the same.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/DrawListFingerprint.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Builds one small frame from settings that can be varied singly, and compares the digests of the
// resulting draw lists. Record fills a list with a camera view holding a textured, clipped quad,
// then a canvas text and an immediate line, so all three parts of the list take part.
// FingerprintOf records into a new list for each call, so nothing carries over between digests.
// The recorded quad points at the scene's own texture and material, so the scene must outlive any
// use of the list.
struct FingerprintScene {
    Texture texture{4, 4, Color::Red()};
    Material material;
    Color quadColor = Color::White();
    std::string label = "Hello";
    bool wrap = true;
    Rect clip{0, 0, 50, 50};

    void Record(DrawList& list) const {
        list.Reset(100, 80);
        CameraView view;
        view.pixelRect = Rect(0, 0, 100, 80);
        view.backgroundColor = Color::Blue();
        DrawQuad quad;
        quad.texture = &texture;
        quad.material = &material;
        quad.color = quadColor;
        quad.corners[0] = {10, 10};
        quad.corners[1] = {20, 10};
        quad.corners[2] = {20, 20};
        quad.corners[3] = {10, 20};
        view.items.push_back(DrawItem{quad, clip});
        // The view is moved into the list, so its items must be complete before this call.
        list.AddCameraView(std::move(view));
        DrawText text;
        text.rect = Rect(0, 0, 60, 20);
        text.runs.push_back(TextRun{label, Color::White(), 16, {}});
        text.wrap = wrap;
        list.AddCanvasItem(0, DrawItem{text, std::nullopt});
        list.AddImmediateItem(0, DrawItem{DrawLine{{0, 0}, {5, 5}, 1, Color::Green()}, std::nullopt});
    }
};

std::uint64_t FingerprintOf(const FingerprintScene& scene) {
    DrawList list;
    scene.Record(list);
    return DrawListFingerprint(list);
}

TEST(DrawListFingerprintTest, SameFrameSameDigestAndEveryVisibleChangeMovesIt) {
    FingerprintScene scene;
    const std::uint64_t base = FingerprintOf(scene);
    // The same scene goes into a second, separate list, so the digest must not depend on which
    // list holds the frame.
    EXPECT_EQ(FingerprintOf(scene), base) << "recording the same frame again";

    // Each entry alters one aspect and keeps the change small, such as one letter of the text or a
    // clip height of 49 instead of 50, so a digest that skips a field is caught by name.
    const std::vector<std::pair<const char*, std::function<void(FingerprintScene&)>>> changes = {
        {"texture pixels", [](FingerprintScene& s) { s.texture.SetPixel(1, 1, Color::Green()); }},
        {"texture filter", [](FingerprintScene& s) { s.texture.filterMode = FilterMode::Point; }},
        {"quad colour", [](FingerprintScene& s) { s.quadColor = Color(1, 1, 1, 0.5f); }},
        {"material tint", [](FingerprintScene& s) { s.material.SetColor(Color::Red()); }},
        {"material dissolve",
         [](FingerprintScene& s) {
             // The float has an effect only once the material names it as its dissolve property,
             // so both are set.
             s.material.dissolveProperty = "_Dissolve";
             s.material.SetFloat("_Dissolve", 0.25f);
         }},
        {"text", [](FingerprintScene& s) { s.label = "Hellp"; }},
        {"text wrap", [](FingerprintScene& s) { s.wrap = false; }},
        {"clip", [](FingerprintScene& s) { s.clip = Rect(0, 0, 50, 49); }},
    };
    for (const auto& [what, change] : changes) {
        // A new scene for each entry keeps the changes from adding up.
        FingerprintScene changed;
        change(changed);
        EXPECT_NE(FingerprintOf(changed), base) << what;
    }
}

TEST(DrawListFingerprintTest, ScreenSizeAndViewsCount) {
    DrawList a;
    a.Reset(100, 80);
    DrawList b;
    b.Reset(100, 81);
    // Neither list has any items, so only the height, 80 against 81, can tell them apart.
    EXPECT_NE(DrawListFingerprint(a), DrawListFingerprint(b));
    CameraView view;
    view.pixelRect = Rect(0, 0, 100, 80);
    DrawList c;
    c.Reset(100, 80);
    c.AddCameraView(view);
    EXPECT_NE(DrawListFingerprint(a), DrawListFingerprint(c));
    // The view has no items in either list, so c and d differ in the clear flags alone.
    view.clearFlags = CameraClearFlags::Nothing;
    DrawList d;
    d.Reset(100, 80);
    d.AddCameraView(view);
    EXPECT_NE(DrawListFingerprint(c), DrawListFingerprint(d));
}

}  // namespace
}  // namespace Engine
