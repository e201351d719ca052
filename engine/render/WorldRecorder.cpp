/*
 * Turns the quads of the active renderers into one sorted view of screen-space items per camera.
 * Record gathers quads, positions and groups once; for each camera it then filters by layer mask,
 * projects and culls through Projector, sorts, and moves the items into the view. The stages refer
 * to each other by index into shared vectors. Each Record raises the frame counter and stamps it
 * on renderers with at least one quad left after culling, so a stamp can be compared with
 * LastRecordedFrame.
 */
#include "engine/render/WorldRecorder.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace Engine {
namespace {

std::uint64_t& FrameCounter() {
    static std::uint64_t frame = 0;
    return frame;
}

// What sorting needs of one sorting unit (a renderer alone, or a group).
struct SortUnit {
    int layer = 0;
    int order = 0;
    float distance = 0;
    std::uint64_t sequence = 0;
};

// Layer outweighs order, so layer 0 with order 5 draws before layer 1 with order 0. At equal layer
// and order the farther unit draws first, and the creation sequence settles ties, which std::sort
// would otherwise leave in unspecified order.
bool DrawsBefore(const SortUnit& a, const SortUnit& b) {
    if (a.layer != b.layer)
        return a.layer < b.layer;
    if (a.order != b.order)
        return a.order < b.order;
    if (a.distance != b.distance)
        return a.distance > b.distance;
    return a.sequence < b.sequence;
}

// What one renderer contributes whatever the camera. Its quads are a run in the shared vector,
// kept as an index because the vector may reallocate while later renderers add to it.
struct RendererEntry {
    Renderer* renderer;
    const SortingGroup* group;
    Vector3 position;
    Vector3 groupPosition;
    std::uint32_t layerBit;
    std::size_t firstQuad;
    std::size_t quadCount;
};

// One renderer's place in one camera's view. Sorting moves these records while the draw items stay
// put, found through firstItem and itemCount.
struct Sorted {
    SortUnit outer;  // the group, or the renderer itself
    SortUnit inner;  // the renderer inside its group; all zero without a group
    std::size_t entry;
    std::size_t firstItem;
    std::size_t itemCount;
};

// Starts at the object itself and climbs; an inactive group is passed over, so one further up can
// still apply.
const SortingGroup* NearestGroup(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->GetParent()) {
        if (const auto* group = o->GetComponent<SortingGroup>(); group && group->IsActiveAndEnabled())
            return group;
    }
    return nullptr;
}

// The camera's projection from world to screen pixels.
struct Projector {
    Matrix4x4 worldToClip;
    Rect pixelRect;
    bool perspective;
    float nearPlane;
    float farPlane;

    explicit Projector(const Camera& camera)
        : worldToClip(camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix()),
          pixelRect(camera.GetPixelRect()),
          perspective(camera.GetProjectionMatrix()(3, 2) != 0),
          nearPlane(camera.nearClipPlane),
          farPlane(camera.farClipPlane) {}

    // False when the quad is culled.
    bool Project(const WorldQuad& quad, const Matrix4x4& worldToView, DrawQuad& out) const {
        bool allNear = true;
        bool allFar = true;
        float xMin = MathUtil::Infinity, yMin = MathUtil::Infinity;
        float xMax = -MathUtil::Infinity, yMax = -MathUtil::Infinity;
        for (int i = 0; i < 4; ++i) {
            const Vector3& c = quad.corners[i];
            // The camera looks along negative z in view space, so the sign is turned to make
            // distances in front of it positive.
            const float distance = -worldToView.MultiplyPoint3x4(c).z;
            allNear = allNear && distance < nearPlane;
            allFar = allFar && distance > farPlane;
            const Vector4 clip = worldToClip * Vector4(c, 1);
            // Under perspective one corner nearer than the near plane drops the whole quad, since
            // dividing by a zero or negative w would give no usable screen position. An
            // orthographic quad is dropped for depth only when all four corners lie beyond the
            // same plane.
            if (perspective && !(clip.w > 0 && distance >= nearPlane))
                return false;
            const float invW = clip.w != 0 ? 1.0f / clip.w : 1.0f;
            // Maps -1..1 to the viewport: with x 100 and width 800, a clip x of 0 after the
            // division lands on 500.
            const Vector2 screen{pixelRect.x + (clip.x * invW + 1) * 0.5f * pixelRect.width,
                                 pixelRect.y + (clip.y * invW + 1) * 0.5f * pixelRect.height};
            out.corners[i] = screen;
            xMin = std::min(xMin, screen.x);
            yMin = std::min(yMin, screen.y);
            xMax = std::max(xMax, screen.x);
            yMax = std::max(yMax, screen.y);
        }
        if (allNear || allFar)
            return false;
        // Tests the bounding box of the corners, so a quad merely touching the viewport's edge is
        // culled and one partly inside is kept whole.
        if (xMax <= pixelRect.XMin() || xMin >= pixelRect.XMax() || yMax <= pixelRect.YMin() ||
            yMin >= pixelRect.YMax())
            return false;
        out.texture = quad.texture;
        out.uv = quad.uv;
        out.color = quad.color;
        return true;
    }
};

}  // namespace

std::uint64_t WorldRecorder::LastRecordedFrame() {
    return FrameCounter();
}

void WorldRecorder::Record(DrawList& list) {
    const std::uint64_t frame = ++FrameCounter();

    // Gather once what every renderer draws; the cameras then only project and sort.
    std::vector<WorldQuad> quads;
    std::vector<RendererEntry> entries;
    // Without an active group the walk up each object's ancestors is skipped.
    const bool groupsExist = SortingGroup::ActiveCount() > 0;
    std::vector<Renderer*> renderers;
    Renderer::CollectActiveRenderers(renderers);
    for (Renderer* renderer : renderers) {
        const std::size_t first = quads.size();
        renderer->CollectWorldQuads(quads);
        if (quads.size() == first)
            continue;
        const SceneObject& object = renderer->GetSceneObject();
        const SortingGroup* group = groupsExist ? NearestGroup(object) : nullptr;
        // The layer becomes a single bit to test against a camera's cullingMask, for example layer
        // 3 gives 8. The shift needs a layer from 0 to 31.
        entries.push_back({renderer, group, object.GetTransform().GetPosition(),
                           group ? group->GetTransform().GetPosition() : Vector3{},
                           1u << static_cast<std::uint32_t>(object.GetLayer()), first, quads.size() - first});
    }

    // Declared outside the camera loop so that their storage is reused; both must be cleared for
    // each camera, as firstItem counts from the start of items.
    std::vector<DrawItem> items;
    std::vector<Sorted> sorted;
    for (Camera* camera : Camera::AllCameras()) {
        CameraView view;
        view.camera = camera;
        view.pixelRect = camera->GetPixelRect();
        view.clearFlags = camera->clearFlags;
        view.backgroundColor = camera->backgroundColor;

        const Projector projector(*camera);
        const Matrix4x4 worldToView = camera->GetWorldToCameraMatrix();
        const Vector3 eye = camera->GetTransform().GetPosition();
        const Vector3 forward = camera->GetTransform().GetForward();
        const auto mask = static_cast<std::uint32_t>(camera->cullingMask);

        items.clear();
        sorted.clear();
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const RendererEntry& entry = entries[e];
            if (!(mask & entry.layerBit))
                continue;
            const std::size_t firstItem = items.size();
            for (std::size_t q = 0; q < entry.quadCount; ++q) {
                DrawQuad drawn;
                if (!projector.Project(quads[entry.firstQuad + q], worldToView, drawn))
                    continue;
                drawn.material = entry.renderer->GetSharedMaterial();
                items.push_back(DrawItem{drawn, std::nullopt});
            }
            // With every quad culled, the renderer is neither stamped as visible nor sorted.
            if (items.size() == firstItem)
                continue;
            entry.renderer->visibleFrame_ = frame;

            const Renderer& r = *entry.renderer;
            // Depth is measured along the camera's forward axis, not straight to the eye: with the
            // eye at z -10 looking along +z, an object at z 5 has depth 15 however far it is to
            // the side.
            const SortUnit own{r.GetSortingLayerIndex(), r.GetSortingOrder(),
                               Vector3::Dot(entry.position - eye, forward), r.GetCreationSequence()};
            Sorted s{own, {}, e, firstItem, items.size() - firstItem};
            // Members of a group share the same outer key, which keeps them together in the sorted
            // list, and their own values order them within it.
            if (entry.group) {
                s.inner = own;
                s.outer = {entry.group->GetSortingLayerIndex(), entry.group->sortingOrder,
                           Vector3::Dot(entry.groupPosition - eye, forward),
                           entry.group->GetCreationSequence()};
            }
            sorted.push_back(s);
        }
        std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
            // A sequence number names one unit, so equal outer sequences mean the same group.
            if (a.outer.sequence != b.outer.sequence)
                return DrawsBefore(a.outer, b.outer);
            return DrawsBefore(a.inner, b.inner);
        });
        view.items.reserve(items.size());
        for (const Sorted& s : sorted) {
            // Keeps a renderer's quads in the order it supplied them.
            for (std::size_t i = 0; i < s.itemCount; ++i)
                view.items.push_back(std::move(items[s.firstItem + i]));
        }
        list.AddCameraView(std::move(view));
    }
}

}  // namespace Engine
