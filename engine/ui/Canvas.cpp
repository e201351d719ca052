/*
 * Fits root canvases to the screen or to a camera's view, and sorts them for drawing.
 * UpdatePlacement divides the pixel rectangle by the scale factor to get the canvas size, then
 * scales the transform so that the canvas covers those pixels again. Without an event camera one
 * world unit is one pixel; with one, the canvas stands on a plane before the camera. Rays and
 * point conversions make the same choice through GetEventCamera. Draw order is computed from a
 * shared registry that OnEnable and OnDisable maintain.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

EnabledRegistry<Canvas>& EnabledCanvases() {
    static EnabledRegistry<Canvas> canvases;
    return canvases;
}

constexpr std::array<EnumName, 2> kRenderModeNames{{
    {0, "ScreenSpaceOverlay"},
    {1, "ScreenSpaceCamera"},
}};

// The sibling indices of the given objects and their ancestors, for one ordering pass: each parent's
// children (or a scene's roots) holding one of them are walked once, so ordering many canvases among
// thousands of root objects does not walk the roots once per canvas.
std::unordered_map<const SceneObject*, std::size_t> SiblingIndicesOf(
    const std::vector<const SceneObject*>& objects) {
    std::unordered_map<const SceneObject*, std::size_t> indices;
    std::vector<const void*> lists;
    for (const SceneObject* object : objects) {
        // try_emplace fails on an object already seen and ends the climb, since its ancestors were
        // entered along with it.
        for (const SceneObject* at = object; at && indices.try_emplace(at, 0).second; at = at->GetParent()) {
            // A sibling list is identified by the address of what holds it: the parent, or the
            // scene for a root.
            const void* list = at->GetParent() ? static_cast<const void*>(at->GetParent())
                                               : static_cast<const void*>(at->GetScene());
            if (list && std::find(lists.begin(), lists.end(), list) == lists.end())
                lists.push_back(list);
        }
    }
    const auto note = [&indices](const SceneObject* member, std::size_t i) {
        if (const auto found = indices.find(member); found != indices.end())
            found->second = i;
    };
    for (const SceneObject* object : objects) {
        for (const SceneObject* at = object; at; at = at->GetParent()) {
            const void* list = at->GetParent() ? static_cast<const void*>(at->GetParent())
                                               : static_cast<const void*>(at->GetScene());
            if (!list) {
                // With neither parent nor scene there is no list to walk, so the object is asked
                // directly.
                indices[at] = at->GetSiblingIndex();
                continue;
            }
            const auto pending = std::find(lists.begin(), lists.end(), list);
            if (pending == lists.end())
                continue;
            // Erasing the list marks it as walked; later objects from it find nothing pending and
            // move on.
            lists.erase(pending);
            if (const SceneObject* parent = at->GetParent()) {
                for (std::size_t i = 0; i < parent->GetChildCount(); ++i)
                    note(parent->GetChild(i), i);
            } else {
                const Scene& scene = *at->GetScene();
                for (std::size_t i = 0; i < scene.GetRootCount(); ++i)
                    note(scene.GetRoot(i), i);
            }
        }
    }
    return indices;
}

// Scene position (load order, survivors last), then sibling indices from the root down.
std::vector<std::size_t> HierarchyKey(const SceneObject& object,
                                      const std::unordered_map<const SceneObject*, std::size_t>& siblings) {
    // Built from the leaf up and reversed at the end: child 2 of root 5 in scene 0 collects 2, 5,
    // 0 and becomes {0, 5, 2}. Compared element by element, a parent's key sorts before those of
    // its children. `siblings` must cover the object and its ancestors, or at() throws.
    std::vector<std::size_t> key;
    for (const SceneObject* at = &object; at; at = at->GetParent())
        key.push_back(siblings.at(at));
    const Scene* scene = object.GetScene();
    std::size_t sceneRank = 0;
    if (scene) {
        const World& world = scene->GetWorld();
        // The count is one past the last index, so a scene missing from the world's list ranks
        // after the listed ones.
        sceneRank = world.GetSceneCount();
        for (std::size_t i = 0; i < world.GetSceneCount(); ++i) {
            if (world.GetSceneAt(i) == scene)
                sceneRank = i;
        }
    }
    key.push_back(sceneRank);
    std::reverse(key.begin(), key.end());
    return key;
}

// Writes only what changed: every write invalidates the world matrices of the whole canvas tree.
void Place(Transform& transform, const Vector3& position, const Quaternion& rotation, float scale) {
    Vector3 parentScale = Vector3::One();
    if (const Transform* parent = transform.GetParent())
        parentScale = parent->GetLossyScale();
    // Cancels the parent's scale so that the world scale comes out as `scale`: 2 under a parent of
    // 4 gives a local 0.5. An axis scaled to almost zero is left undivided, which avoids huge or
    // infinite values.
    auto divide = [scale](float by) { return std::fabs(by) > 1e-12f ? scale / by : scale; };
    const Vector3 localScale{divide(parentScale.x), divide(parentScale.y), divide(parentScale.z)};
    if (!transform.GetLocalScale().ExactlyEquals(localScale))
        transform.SetLocalScale(localScale);
    const Quaternion current = transform.GetRotation();
    if (current.x != rotation.x || current.y != rotation.y || current.z != rotation.z ||
        current.w != rotation.w)
        transform.SetRotation(rotation);
    if (!transform.GetPosition().ExactlyEquals(position))
        transform.SetPosition(position);
}

// The canvas on an object, through its RectTransform (a canvas always has one once awake).
Canvas* CanvasOn(const SceneObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    return rect ? rect->GetParts().canvas : nullptr;
}

}  // namespace

std::span<const EnumName> EnumTraits<RenderMode>::Names() {
    return kRenderModeNames;
}

bool Canvas::IsRootCanvas() const {
    for (SceneObject* object = GetSceneObject().GetParent(); object; object = object->GetParent()) {
        if (CanvasOn(*object))
            return false;
    }
    return true;
}

// The climb goes on past the first canvas it meets, so the outermost one wins; without any above,
// the canvas is its own root.
Canvas* Canvas::GetRootCanvas() {
    Canvas* root = this;
    for (SceneObject* object = GetSceneObject().GetParent(); object; object = object->GetParent()) {
        if (Canvas* canvas = CanvasOn(*object))
            root = canvas;
    }
    return root;
}

// The callers here treat nullptr as overlay, so a camera canvas whose camera is gone or inactive
// falls back to screen pixels.
Camera* Canvas::GetEventCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera)
        return nullptr;
    Camera* camera = worldCamera.Get();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Rect Canvas::GetPixelRect() const {
    if (const Camera* camera = GetEventCamera())
        return camera->GetPixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// Only a scaler on this same object counts. When it is missing or disabled, one canvas unit is one
// pixel.
float Canvas::GetScaleFactor() const {
    const RectTransform* rect = RectTransform::Of(GetSceneObject());
    const CanvasScaler* scaler = rect ? rect->GetParts().scaler : nullptr;
    if (!scaler || !scaler->IsEnabled())
        return 1;
    return scaler->ComputeScaleFactor(GetPixelRect().Size());
}

// For example, 1920 x 1080 pixels at a factor of 1.5 give a canvas of 1280 x 720 units.
Vector2 Canvas::GetCanvasSize() const {
    return GetPixelRect().Size() / GetScaleFactor();
}

void Canvas::UpdatePlacement() {
    if (!IsRootCanvas())
        return;
    const Rect pixels = GetPixelRect();
    const float scale = GetScaleFactor();
    if (auto* rect = RectTransform::Of(GetSceneObject())) {
        rect->anchorMin = Vector2::Zero();
        rect->anchorMax = Vector2::Zero();
        // The centred pivot matches the centre of the pixel rectangle, which is the position given
        // to Place below.
        rect->pivot = {0.5f, 0.5f};
        rect->sizeDelta = pixels.Size() / scale;
    }
    Transform& transform = GetTransform();
    const Camera* camera = GetEventCamera();
    if (!camera) {
        Place(transform, {pixels.Center().x, pixels.Center().y, 0}, Quaternion::Identity(), scale);
        return;
    }
    // At least one pixel, so that an empty rectangle does not cause a division by zero.
    const float height = std::max(pixels.height, 1.0f);
    // World units covered by one pixel on the plane the canvas stands on.
    const float unitsPerPixel =
        camera->orthographic
            ? 2 * camera->orthographicSize / height
            : 2 * planeDistance * std::tan(camera->fieldOfView * 0.5f * MathUtil::Deg2Rad) / height;
    // With an orthographic size of 5 and 1000 pixels of height, a pixel covers 2 * 5 / 1000 = 0.01
    // units; a scale factor of 2 then makes a canvas unit 0.02. In perspective the covered height
    // grows with planeDistance, so the canvas fills the view at whatever distance it stands.
    Place(transform, camera->ScreenToWorldPoint({pixels.Center().x, pixels.Center().y, planeDistance}),
          camera->GetTransform().GetRotation(), unitsPerPixel * scale);
}

Ray Canvas::ScreenPointToRay(const Vector2& screenPoint) const {
    if (const Camera* camera = GetEventCamera())
        return camera->ScreenPointToRay(screenPoint);
    // Starts at the pixel itself and runs along +z, since an overlay canvas is placed at z 0 in
    // pixel units.
    return {{screenPoint.x, screenPoint.y, 0}, {0, 0, 1}};
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    if (const Camera* camera = GetEventCamera()) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    return {world.x, world.y};
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    struct Entry {
        Canvas* canvas;
        std::vector<std::size_t> key;
    };
    std::vector<Entry> entries;
    std::vector<const SceneObject*> objects;
    EnabledCanvases().ForEach([&entries, &objects](Canvas& canvas) {
        if (canvas.IsActiveAndEnabled() && canvas.IsRootCanvas()) {
            entries.push_back({&canvas, {}});
            objects.push_back(&canvas.GetSceneObject());
        }
    });
    // Keys are built once before sorting, so the comparison does not climb the hierarchy again for
    // each pair.
    const auto siblings = SiblingIndicesOf(objects);
    for (Entry& entry : entries)
        entry.key = HierarchyKey(entry.canvas->GetSceneObject(), siblings);
    // A lower sortingOrder comes first and the hierarchy decides ties. Entries equal in both keep
    // their registry order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> canvases;
    canvases.reserve(entries.size());
    for (const Entry& entry : entries)
        canvases.push_back(entry.canvas);
    return canvases;
}

void Canvas::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("renderMode", renderMode);
    visitor.Field("sortingOrder", sortingOrder);
    visitor.Field("worldCamera", worldCamera);
    visitor.Field("planeDistance", planeDistance);
}

void Canvas::Awake() {
    // CanvasOn finds a canvas through its RectTransform, so without one this canvas would go
    // unnoticed by the canvases below it.
    if (!RectTransform::Of(GetSceneObject()))
        GetSceneObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    EnabledCanvases().Add(*this);
}

void Canvas::OnDisable() {
    EnabledCanvases().Remove(*this);
}

}  // namespace Engine
